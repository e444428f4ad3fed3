#include "game/foundation/interaction/infrastructure/AnimateDoor.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/interaction/infrastructure/MissingReference.h"
#include "game/foundation/utils/extensions/TweenExtensions.h"

void AnimateDoor::describe(engine::TypeBuilder<AnimateDoor>& type)
{
    type.field("doorTransform", &AnimateDoor::doorTransform)
        .field("finalTransform", &AnimateDoor::finalTransform)
        .field("doorCollider", &AnimateDoor::doorCollider)
        .field("animationSeconds", &AnimateDoor::animationSeconds)
        .field("animationCurve", &AnimateDoor::animationCurve);
}

engine::Task<void> AnimateDoor::Run(engine::CancellationToken token)
{
    if (!doorTransform) {
        throw MissingReference(*this, "doorTransform");
    }
    if (!finalTransform) {
        throw MissingReference(*this, "finalTransform");
    }
    if (!doorCollider) {
        throw MissingReference(*this, "doorCollider");
    }
    // Kept apart from the component, which may be gone when the wait ends.
    const engine::Ref<engine::Collider> collider = doorCollider;
    collider->setEnabled(false);

    auto& tweens = engine::Runtime::current()->service<engine::TweenManager>();
    engine::Transform& door = doorTransform->transform();
    const engine::Transform& target = finalTransform->transform();
    // Both parts run linearly, so the authored curve alone shapes the swing.
    engine::Tween turn = tweens.rotate(door, target.eulerAngles(), animationSeconds);
    turn.setEase(engine::Ease::Linear);
    engine::Tween slide = tweens.move(door, target.position(), animationSeconds);
    slide.setEase(engine::Ease::Linear);
    engine::Sequence swing = tweens.sequence();
    swing.append(turn).join(slide);
    // The whole swing belongs to the door, so it ends with the door.
    swing.setEase(animationCurve).setTarget(engine::TweenTarget(door));

    engine::Task<void> ended = DOAsync(swing, std::move(token));
    co_await ended;
    if (collider) {
        collider->setEnabled(true);
    }
}

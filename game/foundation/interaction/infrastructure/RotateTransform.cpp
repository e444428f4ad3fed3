#include "game/foundation/interaction/infrastructure/RotateTransform.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/interaction/infrastructure/MissingReference.h"
#include "game/foundation/utils/extensions/TweenExtensions.h"

void RotateTransform::describe(engine::TypeBuilder<RotateTransform>& type)
{
    type.field("transformToRotate", &RotateTransform::transformToRotate)
        .field("finalRotation", &RotateTransform::finalRotation)
        .field("animationSeconds", &RotateTransform::animationSeconds)
        .field("animationCurve", &RotateTransform::animationCurve);
}

engine::Task<void> RotateTransform::Run(engine::CancellationToken token)
{
    if (!transformToRotate) {
        throw MissingReference(*this, "transformToRotate");
    }
    if (!finalRotation) {
        throw MissingReference(*this, "finalRotation");
    }
    auto& tweens = engine::Runtime::current()->service<engine::TweenManager>();
    engine::Tween turn = tweens.rotate(transformToRotate->transform(),
                                       finalRotation->transform().eulerAngles(), animationSeconds);
    turn.setEase(animationCurve);
    // Nothing of this component is touched after the wait: it may be gone.
    engine::Task<void> ended = DOAsync(turn, std::move(token));
    co_await ended;
}

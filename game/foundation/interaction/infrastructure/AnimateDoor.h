#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/tween/AnimationCurve.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

// Swings a door to the pose another object has when the effect starts:
// its collider goes off, rotation (the shortest way) and position move
// together over `animationSeconds` with the authored curve over the whole
// movement, and the collider comes back on when the door has arrived or
// the movement was stopped. A cancel stops the door where it stands; a
// token already cancelled only switches the collider off and on again and
// leaves the door moving.
class AnimateDoor final : public engine::Component, public IBInteractionEffect {
public:
    static void describe(engine::TypeBuilder<AnimateDoor>& type);

    engine::Task<void> Run(engine::CancellationToken token) override;

    engine::Ref<engine::Object> doorTransform;
    engine::Ref<engine::Object> finalTransform;
    engine::Ref<engine::Collider> doorCollider;
    float animationSeconds = 0.5f;
    engine::AnimationCurve animationCurve;
};

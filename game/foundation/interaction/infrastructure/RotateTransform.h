#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/AnimationCurve.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

// Turns an object, the shortest way, to the world rotation another object
// has when the effect starts, over `animationSeconds` eased by the authored
// curve; ends when the turn completes or is stopped (a cancel stops it where
// it stands).
class RotateTransform final : public engine::Component, public IBInteractionEffect {
public:
    static void describe(engine::TypeBuilder<RotateTransform>& type);

    engine::Task<void> Run(engine::CancellationToken token) override;

    engine::Ref<engine::Object> transformToRotate;
    engine::Ref<engine::Object> finalRotation;
    float animationSeconds = 0.5f;
    engine::AnimationCurve animationCurve;
};

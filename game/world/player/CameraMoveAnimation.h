#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/PlayerPorts.h"

namespace engine {
class Animator;
}

// The camera's walk bob: its animator's bool "animation" turns the bob on
// and off, the float "Speed" follows the walk, and the walk animation's step
// events come back here as step sounds.
class CameraMoveAnimation : public engine::Component, public CameraMovePort {
public:
    static void describe(engine::TypeBuilder<CameraMoveAnimation>& type);
    static engine::StaticInstance<CameraMoveAnimation> instance;

    void awake() override;
    void onDestroy() override;

    void SetAnimationState(bool state) override;
    void SetSpeedForAnimator(float s);
    // An event of the walk animation.
    void PlayStepSound();
    // The bob has no hidden pose of its own: nothing to do.
    void SetHiddenTrigger() override {}

    engine::Ref<engine::Animator> anim;
    float lastSpeed = 0.0f;
};

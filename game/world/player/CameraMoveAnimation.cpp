/*
 * Passes the player's movement on to the walk animation and his step sounds. PlayStepSound takes
 * no speed itself: it uses the one last given to SetSpeedForAnimator.
 */
#include "game/world/player/CameraMoveAnimation.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "game/shared/GamePorts.h"
#include "game/world/player/PlayerController.h"

engine::StaticInstance<CameraMoveAnimation> CameraMoveAnimation::instance;

void CameraMoveAnimation::describe(engine::TypeBuilder<CameraMoveAnimation>& type)
{
    type.method("SetAnimationState", &CameraMoveAnimation::SetAnimationState)
        .method("SetSpeedForAnimator", &CameraMoveAnimation::SetSpeedForAnimator)
        .method("PlayStepSound", &CameraMoveAnimation::PlayStepSound)
        .method("SetHiddenTrigger", &CameraMoveAnimation::SetHiddenTrigger);
}

void CameraMoveAnimation::awake()
{
    instance.claim(*this);
    GamePorts::current().cameraMove.attach(*this, *this);
    // May stay empty; both setters test it before use.
    anim = getComponent<engine::Animator>();
}

void CameraMoveAnimation::onDestroy()
{
    GamePorts::current().cameraMove.detach(*this);
    instance.release(*this);
}

void CameraMoveAnimation::SetAnimationState(bool state)
{
    if (anim) {
        anim->setBool("animation", state);
    }
}

void CameraMoveAnimation::SetSpeedForAnimator(float s)
{
    // Stored without its sign, while the animator gets it signed: -1.5 is kept as 1.5 and sent as
    // -1.5. Stored before the test, so step sounds have a speed even without an animator.
    lastSpeed = std::fabs(s);
    if (anim) {
        anim->setFloat("Speed", s);
    }
}

void CameraMoveAnimation::PlayStepSound()
{
    if (PlayerController::instance) {
        PlayerController::instance->PlayStepSoundBySurface(lastSpeed);
    }
}

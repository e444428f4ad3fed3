/*
 * Slides a shutter between two local positions with the same phases as the other containers: the
 * start overrides switch the navigation cut, the animate overrides create the tween, and
 * OnFinishAction refreshes the cut. The vuz argument is dropped on the way, so the base receives
 * false whoever moves the shutter. A second object can be switched off some time after opening
 * starts and on again some time after closing starts.
 */
#include "game/world/doors/VerticalDoor.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavCut.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr double kLockedShakeSeconds = 0.5;

engine::TweenManager& tweens()
{
    return engine::Runtime::current()->service<engine::TweenManager>();
}

} // namespace

// The invoke calls below use the method names entered here as strings, so a rename has to change
// both places.
void VerticalDoor::describe(engine::TypeBuilder<VerticalDoor>& type)
{
    type.base<ContainerBehaviour>("ContainerBehaviour")
        .field("positionOpened", &VerticalDoor::positionOpened)
        .field("positionClosed", &VerticalDoor::positionClosed)
        .field("navMeshCut", &VerticalDoor::navMeshCut)
        .field("objectToDisableDuringAnimation", &VerticalDoor::objectToDisableDuringAnimation)
        .field("needToDisableDuringAnimation", &VerticalDoor::needToDisableDuringAnimation)
        .field("timeToDisable", &VerticalDoor::timeToDisable)
        .field("timeToEnable", &VerticalDoor::timeToEnable)
        .field("shakeVector", &VerticalDoor::shakeVector)
        .method("DisableDuringAnimation", &VerticalDoor::DisableDuringAnimation)
        .method("EnableDuringAnimation", &VerticalDoor::EnableDuringAnimation);
}

void VerticalDoor::Initialize()
{
    interactableItemName = InteractableItemName::DOOR;
    navMeshCut = findCut(navMeshCut, true);
    ContainerBehaviour::Initialize();
}

void VerticalDoor::SetStartConfiguration()
{
    switch (startingState) {
    case ContainerState::CLOSED:
        switchCut(navMeshCut, false);
        mTrans->setLocalPosition(positionClosed);
        break;
    case ContainerState::CLOSED_WITH_KEY:
        mTrans->setLocalPosition(positionClosed);
        switchCut(navMeshCut, true);
        break;
    // CLOSED_BLOCKED lands here too, so a blocked shutter starts raised to positionOpened with its
    // cut on, where a blocked Door starts closed.
    default:
        mTrans->setLocalPosition(positionOpened);
        switchCut(navMeshCut, true);
        break;
    }
}

// A locked shutter rattles on every try, and the locked message follows.
void VerticalDoor::Interact()
{
    // Only the key-locked state shakes. The base Interact runs in every case, so the shake adds to
    // the normal handling and doesn't replace it.
    if (state == ContainerState::CLOSED_WITH_KEY) {
        engine::ShakeOptions shake;
        shake.strength = shakeVector;
        shake.vibrato = 10;
        shake.randomness = 90.0f;
        shake.snapping = false;
        shake.fadeOut = true;
        tweens().shake(*mTrans, kLockedShakeSeconds, shake);
    }
    ContainerBehaviour::Interact();
}

void VerticalDoor::Open(bool /*vuz*/)
{
    ContainerBehaviour::Open(false);
}

void VerticalDoor::Close(bool /*vuz*/)
{
    ContainerBehaviour::Close(false);
}

void VerticalDoor::OnStartOpen(bool /*vuz*/)
{
    switchCut(navMeshCut, true);
    ContainerBehaviour::OnStartOpen(false);
}

void VerticalDoor::OnStartClose(bool /*vuz*/)
{
    switchCut(navMeshCut, false);
    ContainerBehaviour::OnStartClose(false);
}

void VerticalDoor::OnAnimateOpen()
{
    engine::Tween tween = tweens().moveLocal(*mTrans, positionOpened, openTime);
    easeOpening(tween, true);
    // Opening only ever disables the object and closing only enables it, so it stays off for as
    // long as the shutter stands open, not just during the slide.
    if (needToDisableDuringAnimation) {
        // The delay counts from the start of the movement and isn't tied to openTime: with
        // timeToDisable at 2 and openTime at 1, the object goes off a second after the slide
        // should have ended.
        invoke("DisableDuringAnimation", timeToDisable);
    }
}

void VerticalDoor::OnAnimateClose()
{
    engine::Tween tween = tweens().moveLocal(*mTrans, positionClosed, closeTime);
    easeClosing(tween, true);
    if (needToDisableDuringAnimation) {
        invoke("EnableDuringAnimation", timeToEnable);
    }
}

void VerticalDoor::DisableDuringAnimation()
{
    // The flag can be set with no object assigned; the delayed call then does nothing.
    if (objectToDisableDuringAnimation) {
        objectToDisableDuringAnimation->setActive(false);
    }
}

void VerticalDoor::EnableDuringAnimation()
{
    if (objectToDisableDuringAnimation) {
        objectToDisableDuringAnimation->setActive(true);
    }
}

void VerticalDoor::OnFinishAction()
{
    // The cut was switched when the slide began, so this refresh follows once the base has
    // finished the action.
    ContainerBehaviour::OnFinishAction();
    refreshCut(navMeshCut);
}

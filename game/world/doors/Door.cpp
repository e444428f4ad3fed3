/*
 * Turns a hinged door between two local rotations and keeps its navigation cut in step. Each start
 * override switches the cut and then runs the ContainerBehaviour version; the animate overrides
 * create the tween and hand it to the base's easing helpers. The cut therefore changes when a
 * movement starts, and is refreshed when it finishes.
 */
#include "game/world/doors/Door.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavCut.h"
#include "engine/tween/TweenManager.h"

void Door::describe(engine::TypeBuilder<Door>& type)
{
    type.base<ContainerBehaviour>("ContainerBehaviour")
        .field("rotationOpened", &Door::rotationOpened)
        .field("rotationClosed", &Door::rotationClosed)
        .field("navMeshCut", &Door::navMeshCut);
}

void Door::Initialize()
{
    // Resolved before the base initialises, so whatever the base calls from there already has the
    // cut.
    navMeshCut = findCut(navMeshCut, false);
    ContainerBehaviour::Initialize();
}

// Only a plainly closed door lets the enemy plan through it.
void Door::SetStartConfiguration()
{
    switch (startingState) {
    case ContainerState::CLOSED:
        mTrans->setLocalEulerAngles(rotationClosed);
        switchCut(navMeshCut, false);
        break;
    case ContainerState::CLOSED_WITH_KEY:
    case ContainerState::CLOSED_BLOCKED:
        mTrans->setLocalEulerAngles(rotationClosed);
        switchCut(navMeshCut, true);
        break;
    // Every state not named above poses the door open.
    default:
        mTrans->setLocalEulerAngles(rotationOpened);
        switchCut(navMeshCut, true);
        break;
    }
}

void Door::OnStartOpen(bool vuz)
{
    switchCut(navMeshCut, true);
    ContainerBehaviour::OnStartOpen(vuz);
}

void Door::OnAnimateOpen()
{
    engine::Tween tween = engine::Runtime::current()->service<engine::TweenManager>().rotate(
        *mTrans, rotationOpened, openTime, engine::TweenSpace::Local);
    easeOpening(tween, true);
}

void Door::OnStartClose(bool vuz)
{
    // Off from the first moment of closing, while the door is still turning.
    switchCut(navMeshCut, false);
    ContainerBehaviour::OnStartClose(vuz);
}

void Door::OnAnimateClose()
{
    engine::Tween tween = engine::Runtime::current()->service<engine::TweenManager>().rotate(
        *mTrans, rotationClosed, closeTime, engine::TweenSpace::Local);
    easeClosing(tween, true);
}

void Door::OnFinishAction()
{
    ContainerBehaviour::OnFinishAction();
    refreshCut(navMeshCut);
}

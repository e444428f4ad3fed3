/*
 * Slides a drawer along its local x or z axis between two authored coordinates.
 * SetStartConfiguration turns those coordinates into two full local positions, which the open and
 * close tweens then use as targets, so it has to run before either animation. The cut is switched
 * when a movement begins and refreshed when it finishes.
 */
#include "game/world/doors/Drawer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavCut.h"
#include "engine/tween/TweenManager.h"

void Drawer::describe(engine::TypeBuilder<Drawer>& type)
{
    type.base<ContainerBehaviour>("ContainerBehaviour")
        .field("openedPosition", &Drawer::openedPosition)
        .field("closedPosition", &Drawer::closedPosition)
        .field("axisType", &Drawer::axisType)
        .field("closedPositionV3", &Drawer::closedPositionV3)
        .field("openedPositionV3", &Drawer::openedPositionV3)
        .field("navMeshCut", &Drawer::navMeshCut)
        .method("GetOpenedPosition", &Drawer::GetOpenedPosition)
        .method("GetClosedPosition", &Drawer::GetClosedPosition);
}

void Drawer::Initialize()
{
    interactableItemName = InteractableItemName::DRAWER;
    navMeshCut = findCut(navMeshCut, false);
    ContainerBehaviour::Initialize();
}

// Both poses keep the other two coordinates of where the drawer was placed.
void Drawer::SetStartConfiguration()
{
    const engine::Vector3 p = mTrans->localPosition();
    // With RIGHT, an openedPosition of 0.5 and a drawer placed at (0, 1, 2), the opened pose is
    // (0.5, 1, 2); with FORWARD it is (0, 1, 0.5).
    if (axisType == AxisType::RIGHT) {
        openedPositionV3 = {openedPosition, p.y, p.z};
        closedPositionV3 = {closedPosition, p.y, p.z};
    } else {
        openedPositionV3 = {p.x, p.y, openedPosition};
        closedPositionV3 = {p.x, p.y, closedPosition};
    }
    // A locked drawer keeps its cut off, unlike a locked Door. CLOSED_BLOCKED falls to the other
    // branch and stands open.
    if (startingState == ContainerState::CLOSED || startingState == ContainerState::CLOSED_WITH_KEY) {
        mTrans->setLocalPosition(closedPositionV3);
        switchCut(navMeshCut, false);
    } else {
        mTrans->setLocalPosition(openedPositionV3);
        switchCut(navMeshCut, true);
    }
}

void Drawer::Open(bool /*vuz*/)
{
    ContainerBehaviour::Open(false);
}

void Drawer::OnStartOpen(bool /*vuz*/)
{
    switchCut(navMeshCut, true);
    ContainerBehaviour::OnStartOpen(false);
}

void Drawer::OnAnimateOpen()
{
    engine::Tween tween = engine::Runtime::current()->service<engine::TweenManager>().moveLocal(
        *mTrans, openedPositionV3, openTime);
    easeOpening(tween, true);
}

void Drawer::Close(bool /*vuz*/)
{
    // Drawer has no OnStartClose override, so the cut goes off here, before the base handles the
    // close.
    switchCut(navMeshCut, false);
    ContainerBehaviour::Close(false);
}

void Drawer::OnAnimateClose()
{
    engine::Tween tween = engine::Runtime::current()->service<engine::TweenManager>().moveLocal(
        *mTrans, closedPositionV3, closeTime);
    easeClosing(tween, true);
}

void Drawer::GetOpenedPosition()
{
    // Changes the authored coordinate only; openedPositionV3 keeps its old value until
    // SetStartConfiguration runs again.
    openedPosition = coordinateAlongAxis();
}

void Drawer::GetClosedPosition()
{
    closedPosition = coordinateAlongAxis();
}

float Drawer::coordinateAlongAxis() const
{
    const engine::Vector3& p = transform().localPosition();
    return axisType == AxisType::RIGHT ? p.x : p.z;
}

void Drawer::OnFinishAction()
{
    ContainerBehaviour::OnFinishAction();
    refreshCut(navMeshCut);
}

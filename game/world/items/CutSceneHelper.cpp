/*
 * Places an object at the start or end point of an animation action and brings it back after the
 * cutscene. Init stores the pose and sibling index that EndCutScene restores, so it has to run
 * before the object is moved. StartCutScene switches the action's object on and remembers whether
 * it was on before. The four Set methods first pass CheckData, then hang the object under the
 * start point of the forward or reverse animation.
 */
#include "game/world/items/CutSceneHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/world/items/UseAnimationAction.h"

void CutSceneHelper::describe(engine::TypeBuilder<CutSceneHelper>& type)
{
    type.field("startLocalPosition", &CutSceneHelper::startLocalPosition)
        .field("startLocalForward", &CutSceneHelper::startLocalForward)
        .field("endLocalPosition", &CutSceneHelper::endLocalPosition)
        .field("endLocalForward", &CutSceneHelper::endLocalForward)
        .field("cutscene", &CutSceneHelper::cutscene)
        .method("Init", &CutSceneHelper::Init)
        .method("RevertInit", &CutSceneHelper::RevertInit)
        .method("StartCutScene", &CutSceneHelper::StartCutScene)
        .method("EndCutScene", &CutSceneHelper::EndCutScene)
        .method("CancelCutScene", &CutSceneHelper::CancelCutScene)
        .method("SetForwardStartPosition", &CutSceneHelper::SetForwardStartPosition)
        .method("SetForwardEndPosition", &CutSceneHelper::SetForwardEndPosition)
        .method("SetReverseStartPosition", &CutSceneHelper::SetReverseStartPosition)
        .method("SetReverseEndPosition", &CutSceneHelper::SetReverseEndPosition);
}

// Position and rotation are taken in world space, so they stay valid while the object hangs under
// another parent.
void CutSceneHelper::Init()
{
    defaultPosition = transform().position();
    defaultRotation = transform().eulerAngles();
    siblingIndex = static_cast<int>(object().siblingIndex());
    initialized = true;
}

// Clears only the flag; the stored pose and index stay as they were.
void CutSceneHelper::RevertInit()
{
    initialized = false;
}

void CutSceneHelper::StartCutScene()
{
    cutSceneStarted = true;
    if (cutscene) {
        // Must be read before the object is switched on, since EndCutScene puts this value back. A
        // second start without an end between would remember the object as on.
        cutSceneEnabledOnStart = cutscene->object().activeSelf();
        cutscene->object().setActive(true);
    }
}

void CutSceneHelper::EndCutScene()
{
    cutSceneStarted = false;
    // The placing methods leave the object under a start point. It goes to the root before its
    // index is set, because the index counts among the siblings of the current parent.
    object().setParent(nullptr);
    // A negative index would wrap to a huge number in the unsigned type, so -1 becomes 0.
    object().setSiblingIndex(static_cast<std::size_t>(std::max(siblingIndex, 0)));
    // World pose last, after the change of parent, so the object ends exactly where Init found it.
    transform().setPosition(defaultPosition);
    transform().setEulerAngles(defaultRotation);
    if (cutscene) {
        cutscene->object().setActive(cutSceneEnabledOnStart);
    }
}

void CutSceneHelper::CancelCutScene()
{
    EndCutScene();
}

void CutSceneHelper::SetForwardStartPosition()
{
    if (CheckData()) {
        placeAtStart(cutscene->forwardAnimation);
    }
}

void CutSceneHelper::SetForwardEndPosition()
{
    if (CheckData()) {
        placeAtEnd(cutscene->forwardAnimation);
    }
}

void CutSceneHelper::SetReverseStartPosition()
{
    if (CheckData()) {
        placeAtStart(cutscene->reverseAnimation);
    }
}

void CutSceneHelper::SetReverseEndPosition()
{
    if (CheckData()) {
        placeAtEnd(cutscene->reverseAnimation);
    }
}

bool CutSceneHelper::CheckData()
{
    // Besides refusing, this clears the four start and end vectors, so no values from an earlier
    // action remain. The check below leaves them alone.
    if (!cutscene) {
        engine::Log::info("Debes asignar un componente UseAnimationAction para obtener la informacion",
                          object().name());
        startLocalPosition = startLocalForward = endLocalPosition = endLocalForward = engine::Vector3{0.0f};
        return false;
    }
    // Only the forward points are checked, for the reverse methods too; missing reverse points are
    // caught in placeAtStart and placeAtEnd.
    if (!cutscene->forwardAnimation.startPoint || !cutscene->forwardAnimation.endPoint) {
        engine::Log::info("Debes asignar una posicion de inicio y final para obtener la información",
                          object().name());
        return false;
    }
    return true;
}

void CutSceneHelper::placeAtStart(const AnimationActionData& data)
{
    // A direction whose points were not authored leaves the object where it is.
    if (!data.startPoint) {
        return;
    }
    // Once the start point is the parent, a zero local position and rotation put the object
    // exactly on it; the parent must therefore be set first.
    object().setParent(data.startPoint.get());
    transform().setLocalPosition(engine::Vector3{0.0f});
    transform().setLocalEulerAngles(engine::Vector3{0.0f});
}

void CutSceneHelper::placeAtEnd(const AnimationActionData& data)
{
    // Both points are needed: the start as parent, the end for the pose.
    if (!data.startPoint || !data.endPoint) {
        return;
    }
    // Parented to the start but posed at the end, so the local position reads as the offset
    // between them: with an unrotated, unscaled start at (2, 0, 0) and an end at (5, 0, 1) it is
    // (3, 0, 1).
    object().setParent(data.startPoint.get());
    transform().setPosition(data.endPoint->transform().position());
    transform().setEulerAngles(data.endPoint->transform().eulerAngles());
}

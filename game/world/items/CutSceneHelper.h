#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

class UseAnimationAction;
struct AnimationActionData;

// Puts an animated object at the start or end point of an animation action
// while a cutscene plays it, and puts it back afterwards: where it was, at
// its place among its siblings under the scene root. The authored timelines
// and animation events call it.
class CutSceneHelper : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CutSceneHelper>& type);

    // Remembers where the object is now.
    void Init();
    void RevertInit();
    void StartCutScene();
    void EndCutScene();
    void CancelCutScene();
    void SetForwardStartPosition();
    void SetForwardEndPosition();
    void SetReverseStartPosition();
    void SetReverseEndPosition();
    // Whether the action and its forward points are assigned (logging what is
    // missing).
    bool CheckData();

    // Where the action's points lie, authored for reference.
    engine::Vector3 startLocalPosition{0.0f};
    engine::Vector3 startLocalForward{0.0f};
    engine::Vector3 endLocalPosition{0.0f};
    engine::Vector3 endLocalForward{0.0f};
    engine::Ref<UseAnimationAction> cutscene;
    engine::Vector3 defaultPosition{0.0f};
    engine::Vector3 defaultRotation{0.0f};
    bool initialized = false;
    int siblingIndex = 0;
    bool cutSceneStarted = false;
    bool cutSceneEnabledOnStart = false;

private:
    // Under the start point, at its pose.
    void placeAtStart(const AnimationActionData& data);
    // Under the start point, at the end point's world pose.
    void placeAtEnd(const AnimationActionData& data);
};

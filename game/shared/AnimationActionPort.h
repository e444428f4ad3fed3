#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// An animation action as the gameplay controller plays it: told when its
// animation starts and ends (names as GamePorts.h says).
class AnimationActionPort {
public:
    virtual ~AnimationActionPort() = default;

    virtual void OnStartAnimation() = 0;
    virtual void OnEndAnimation() = 0;
};

// One direction of an animation action: the camera's parent while the clip
// plays, the two ends and the clip's name.
struct AnimationActionData {
    engine::Ref<engine::Object> parent;
    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> endPoint;
    std::string actionAnimation;
};

#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The scripted moves an animation action plays.
enum class ActionAnimationName { WINDOW_MANTAS_TRANSITION = 0, WINDOW_JUMP = 1 };

template <>
struct engine::EnumNames<ActionAnimationName> {
    static constexpr engine::EnumName<ActionAnimationName> names[]{
        {ActionAnimationName::WINDOW_MANTAS_TRANSITION, "WINDOW_MANTAS_TRANSITION"},
        {ActionAnimationName::WINDOW_JUMP, "WINDOW_JUMP"},
    };
};

// An animation action as the gameplay controller plays it: told when its
// animation starts and ends, which move it plays, and made usable by the
// level that opens its way (names as GamePorts.h says).
class AnimationActionPort {
public:
    virtual ~AnimationActionPort() = default;

    virtual ActionAnimationName actionAnimationNameNow() const = 0;
    virtual void OnMakeItAvailable() = 0;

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

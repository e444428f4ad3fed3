#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/TransformCurve.h"
#include "engine/core/MethodArgument.h"

namespace engine {

// An event at a clip time: a method called by name on the animator's object.
struct AnimationEvent {
    double time = 0.0;
    std::string method;
    MethodArgument argument;
};

struct AnimatorState {
    std::string name;
    double length = 1.0;
    bool loop = true;
    double speed = 1.0;
    std::vector<AnimationEvent> events;
    // Moves the animator's object (local to its parent) while the state plays.
    TransformCurve curve;
};

enum class ParameterKind { Bool, Float, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    double initial = 0.0;
};

// A condition on a parameter: bools and triggers are tested for being set;
// numbers against a threshold.
struct TransitionCondition {
    enum class Test { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };
    std::string parameter;
    Test test = Test::IsTrue;
    double threshold = 0.0;
};

struct AnimatorTransition {
    std::string from; // "" for any state
    std::string to;
    std::vector<TransitionCondition> conditions;
    double duration = 0.0;
    // Normalised time of `from` the transition waits for; none: at once.
    std::optional<double> exitTime;
};

// The states, parameters and transitions of an animator, authored as JSON
// (animators/*.json): {"defaultState", "parameters", "states", "transitions"}.
class AnimatorController {
public:
    static std::shared_ptr<const AnimatorController> load(const std::filesystem::path& file);

    const std::string& defaultState() const { return defaultState_; }
    const AnimatorState* state(const std::string& name) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

private:
    std::string defaultState_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
};

} // namespace engine

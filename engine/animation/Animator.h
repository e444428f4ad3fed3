#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"

namespace engine {

// Plays the states of an animator controller by name, with cross-fades,
// parameters that drive its transitions, and animation events that call
// methods by name on this object. A play or cross-fade takes effect at the
// next animator update; until then the state queries answer for the old
// state. Runs on scaled time, in the animation phase, only while active.
class Animator : public Component {
public:
    static void describe(TypeBuilder<Animator>& type);

    void awake() override;

    void play(const std::string& state);
    void crossFade(const std::string& state, double seconds);

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    // A trigger stays set until a transition takes it or it is reset.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);

    std::string currentStateName() const;
    bool isInState(const std::string& name) const { return currentStateName() == name; }
    // Seconds of one pass of the current state.
    double currentStateLength() const;
    // Passes played of the current state: 0.5 halfway through the first.
    double normalizedTime() const;
    bool isInTransition() const { return leaving_.has_value(); }
    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }

    void setController(std::shared_ptr<const AnimatorController> controller);

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        double time = 0.0;       // seconds into the state, passes included
        double firedUpTo = -1.0; // events up to here have been called
    };
    struct Request {
        std::string state;
        double seconds = 0.0;
    };
    struct Parameter {
        ParameterKind kind = ParameterKind::Bool;
        double value = 0.0;
    };

    void advance(double delta);
    void enter(const AnimatorState& state, double fadeSeconds);
    bool applyTransitions();
    bool holds(const TransitionCondition& condition) const;
    void runState(Playing& playing, double delta);
    // The current state's transform curve, when it has one, moves the object.
    void applyCurve(const Playing& playing);
    void fireEvents(const AnimatorState& state, double from, double to);
    Parameter* parameter(const std::string& name, ParameterKind kind);
    const Parameter* parameter(const std::string& name, ParameterKind kind) const;

    std::string controllerPath_;
    double speed_ = 1.0;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    Playing current_;
    std::optional<Playing> leaving_;
    double fadeDuration_ = 0.0;
    double fadeElapsed_ = 0.0;
    std::optional<Request> request_;
    Log::Registration hook_;
};

} // namespace engine

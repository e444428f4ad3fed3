/*
 * Runs a state machine over a controller's states in the animation phase. Play calls and parameter
 * writes are only stored; advance() then takes the stored request, tries the transitions, steps
 * the fading and the current state with their events, and poses the object. A state entered in an
 * update therefore also runs in it. The playing records hold raw pointers into the controller,
 * which controller_ keeps alive, so setController() replaces them together.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void Animator::describe(TypeBuilder<Animator>& type)
{
    type.field("controller", &Animator::controllerPath_).field("speed", &Animator::speed_);
}

void Animator::awake()
{
    // A controller set before awake() wins over the authored path. A failed load is only logged;
    // controller_ stays null and advance() returns early.
    if (!controllerPath_.empty() && !controller_) {
        try {
            setController(AnimatorController::load(Runtime::current()->content().root() / controllerPath_));
        } catch (const std::exception& error) {
            Log::error(std::string("cannot load animator controller: ") + error.what(), logName());
        }
    }
    Runtime& runtime = *Runtime::current();
    hook_ = runtime.addPhaseHook(FramePhase::Animation, [this, &runtime] {
        if (!destroyRequested() && isActiveAndEnabled()) {
            advance(runtime.time().delta());
        }
    });
}

// Starts over with the new controller: parameters go back to their initial values, and a fade or
// request meant for the old states is dropped. The pointer must not be null, as it is read at
// once.
void Animator::setController(std::shared_ptr<const AnimatorController> controller)
{
    controller_ = std::move(controller);
    parameters_.clear();
    for (const AnimatorParameter& declared : controller_->parameters()) {
        parameters_[declared.name] = Parameter{declared.kind, declared.initial};
    }
    // Without a default state this is null, and the animator stands still until a request or an
    // any-state transition enters one. The -1.0 lets events at time 0 fire in the first step.
    current_ = Playing{controller_->state(controller_->defaultState()), 0.0, -1.0};
    leaving_.reset();
    request_.reset();
}

void Animator::play(const std::string& state)
{
    // Overwrites a request not yet taken, so the last call before an update wins. Zero seconds
    // make enter() cut straight over.
    request_ = Request{state, 0.0};
}

void Animator::crossFade(const std::string& state, double seconds)
{
    request_ = Request{state, seconds};
}

// Lookup for the setters. A name declared with another kind counts as missing, and the setter then
// changes nothing; the const twin does the same for the getters without a warning.
Animator::Parameter* Animator::parameter(const std::string& name, ParameterKind kind)
{
    const auto found = parameters_.find(name);
    if (found == parameters_.end() || found->second.kind != kind) {
        Log::warning("animator has no parameter '" + name + "' of that kind", logName());
        return nullptr;
    }
    return &found->second;
}

const Animator::Parameter* Animator::parameter(const std::string& name, ParameterKind kind) const
{
    const auto found = parameters_.find(name);
    return found == parameters_.end() || found->second.kind != kind ? nullptr : &found->second;
}

void Animator::setBool(const std::string& name, bool value)
{
    if (Parameter* found = parameter(name, ParameterKind::Bool)) {
        // Values of every kind are kept as doubles, 0 meaning false or unset, so holds() can test
        // them alike.
        found->value = value ? 1.0 : 0.0;
    }
}

bool Animator::getBool(const std::string& name) const
{
    const Parameter* found = parameter(name, ParameterKind::Bool);
    return found && found->value != 0.0;
}

void Animator::setFloat(const std::string& name, float value)
{
    if (Parameter* found = parameter(name, ParameterKind::Float)) {
        found->value = value;
    }
}

float Animator::getFloat(const std::string& name) const
{
    const Parameter* found = parameter(name, ParameterKind::Float);
    return found ? static_cast<float>(found->value) : 0.0f;
}

void Animator::setInteger(const std::string& name, int value)
{
    if (Parameter* found = parameter(name, ParameterKind::Int)) {
        found->value = value;
    }
}

int Animator::getInteger(const std::string& name) const
{
    const Parameter* found = parameter(name, ParameterKind::Int);
    return found ? static_cast<int>(found->value) : 0;
}

void Animator::setTrigger(const std::string& name)
{
    if (Parameter* found = parameter(name, ParameterKind::Trigger)) {
        found->value = 1.0;
    }
}

void Animator::resetTrigger(const std::string& name)
{
    if (Parameter* found = parameter(name, ParameterKind::Trigger)) {
        found->value = 0.0;
    }
}

std::string Animator::currentStateName() const
{
    return current_.state ? current_.state->name : std::string{};
}

double Animator::currentStateLength() const
{
    return current_.state ? current_.state->length : 0.0;
}

double Animator::normalizedTime() const
{
    // A looping state keeps counting: 3 seconds into a length of 2 give 1.5. The controller's
    // load() refuses lengths that are not above 0, which keeps this division defined.
    return current_.state ? current_.time / current_.state->length : 0.0;
}

// Only the address of the state is kept, so it must belong to controller_.
void Animator::enter(const AnimatorState& state, double fadeSeconds)
{
    if (fadeSeconds > 0.0 && current_.state) {
        // Only one state can be leaving: a fade still under way loses its older state here.
        leaving_ = current_;
        fadeDuration_ = fadeSeconds;
        fadeElapsed_ = 0.0;
    } else {
        leaving_.reset();
    }
    current_ = Playing{&state, 0.0, -1.0};
}

bool Animator::holds(const TransitionCondition& condition) const
{
    const auto found = parameters_.find(condition.parameter);
    if (found == parameters_.end()) {
        return false;
    }
    const double value = found->second.value;
    switch (condition.test) {
    case TransitionCondition::Test::IsTrue:
        return value != 0.0;
    case TransitionCondition::Test::IsFalse:
        return value == 0.0;
    case TransitionCondition::Test::Greater:
        return value > condition.threshold;
    case TransitionCondition::Test::Less:
        return value < condition.threshold;
    case TransitionCondition::Test::Equals:
        return value == condition.threshold;
    case TransitionCondition::Test::NotEquals:
        return value != condition.threshold;
    }
    return false;
}

bool Animator::applyTransitions()
{
    for (const AnimatorTransition& transition : controller_->transitions()) {
        // An any-state transition is skipped while its target is current; otherwise it would
        // restart that state in each update as long as its conditions held. One that names its
        // source may lead back to the same state.
        const bool fromHere = transition.from.empty() ? transition.to != currentStateName()
                                                      : transition.from == currentStateName();
        if (!fromHere || (transition.exitTime && normalizedTime() < *transition.exitTime)) {
            continue;
        }
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [this](const TransitionCondition& condition) { return holds(condition); })) {
            continue;
        }
        // Triggers are cleared only when the whole transition is taken, so a failed condition
        // leaves them set for a later update. The lookup cannot miss, since holds() has just found
        // each parameter.
        for (const TransitionCondition& condition : transition.conditions) {
            auto found = parameters_.find(condition.parameter);
            if (found->second.kind == ParameterKind::Trigger) {
                found->second.value = 0.0;
            }
        }
        enter(*controller_->state(transition.to), transition.duration);
        return true;
    }
    return false;
}

// Places each event on the state's running time, which grows over the loops. With length 2 and an
// event at 0.5, a step from 1.9 to 2.6 tests 0.5 and 2.5 and fires only the second.
void Animator::fireEvents(const AnimatorState& state, double from, double to)
{
    // Events of each pass between `from` (exclusive) and `to` (inclusive).
    for (const AnimationEvent& event : state.events) {
        // Clamped because the first step starts at -1: a pass of -1 would put an event at 1.5 in a
        // state of length 2 at -0.5 and fire it too early.
        const double firstPass = std::floor(std::max(from, 0.0) / state.length);
        for (double pass = firstPass; pass * state.length <= to; ++pass) {
            const double at = pass * state.length + event.time;
            if (from < at && at <= to) {
                bool received = false;
                for (std::size_t i = 0; i < object().componentCount(); ++i) {
                    Component& receiver = object().componentAt(i);
                    if (receiver.type().findMethod(event.method)) {
                        receiver.invokeMethodGuarded(event.method, event.argument);
                        received = true;
                    }
                }
                if (!received) {
                    Log::warning("animation event '" + event.method + "' has no receiver", logName());
                }
            }
        }
    }
}

void Animator::runState(Playing& playing, double delta)
{
    const AnimatorState& state = *playing.state;
    // Without looping, time stops at the length. From then on it equals firedUpTo, so the events
    // do not fire again.
    const double end = state.loop ? playing.time + delta : std::min(playing.time + delta, state.length);
    playing.time = end;
    if (end > playing.firedUpTo) {
        const double from = playing.firedUpTo;
        playing.firedUpTo = end;
        fireEvents(state, from, end);
    }
}

void Animator::advance(double delta)
{
    if (!controller_) {
        return;
    }
    if (request_) {
        const Request request = *request_;
        // Cleared before the lookup, so a request for an unknown state gives one warning and is
        // not tried again.
        request_.reset();
        if (const AnimatorState* target = controller_->state(request.state)) {
            enter(*target, request.seconds);
        } else {
            Log::warning("animator has no state '" + request.state + "'", logName());
        }
    }
    applyTransitions();
    if (!current_.state) {
        return;
    }
    const double step = delta * speed_;
    if (leaving_) {
        // The fade counts delta without speed_: a fade of 0.25 in updates of 0.1 ends in the
        // third, at 0.3. Until then the leaving state still fires its events, but only the current
        // state's curve moves the object.
        fadeElapsed_ += delta;
        if (fadeElapsed_ >= fadeDuration_) {
            leaving_.reset();
        } else {
            runState(*leaving_, step * leaving_->state->speed);
        }
    }
    runState(current_, step * current_.state->speed);
    applyCurve(current_);
}

void Animator::applyCurve(const Playing& playing)
{
    const AnimatorState& state = *playing.state;
    if (state.curve.empty()) {
        return;
    }
    // A looping time of 5 with length 2 samples the curve at 1. A finished state without looping
    // stands at its length, where fmod would give 0 and jump back to the first pose.
    const double at = state.loop ? std::fmod(playing.time, state.length) : playing.time;
    state.curve.apply(object().transform(), at);
}

} // namespace engine

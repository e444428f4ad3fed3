/*
 * Turns an animator's JSON document into a checked, read-only controller and looks up its states
 * by name. States are read before transitions and the default state, because both are checked
 * against them. Animator relies on these checks: it divides by state lengths and follows
 * transition targets without testing them again. A problem found in the document ends the load
 * with an exception, so no half-read controller is returned.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/MethodArgumentJson.h"
#include "engine/data/Json.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

ParameterKind readKind(const std::string& kind)
{
    if (kind == "bool") {
        return ParameterKind::Bool;
    }
    if (kind == "float") {
        return ParameterKind::Float;
    }
    if (kind == "int") {
        return ParameterKind::Int;
    }
    if (kind == "trigger") {
        return ParameterKind::Trigger;
    }
    throw std::runtime_error("unknown parameter kind \"" + kind + "\"");
}

// Only the parameter name is required: a missing test means isTrue and a missing threshold 0. The
// name is not compared with the declared parameters; a condition on an undeclared one does not
// hold in Animator.
TransitionCondition readCondition(const Json& entry)
{
    static const std::vector<std::pair<std::string, TransitionCondition::Test>> tests = {
        {"isTrue", TransitionCondition::Test::IsTrue},   {"isFalse", TransitionCondition::Test::IsFalse},
        {"greater", TransitionCondition::Test::Greater}, {"less", TransitionCondition::Test::Less},
        {"equals", TransitionCondition::Test::Equals},   {"notEquals", TransitionCondition::Test::NotEquals}};
    TransitionCondition condition;
    condition.parameter = entry.at("parameter").get<std::string>();
    const std::string test = entry.value("test", std::string("isTrue"));
    const auto found =
        std::find_if(tests.begin(), tests.end(), [&](const auto& pair) { return pair.first == test; });
    if (found == tests.end()) {
        throw std::runtime_error("unknown condition test \"" + test + "\"");
    }
    condition.test = found->second;
    condition.threshold = entry.value("threshold", 0.0);
    return condition;
}

} // namespace

// Searches in authored order, so the first of two states with the same name is found. The pointer
// leads into states_ and lasts as long as the controller.
const AnimatorState* AnimatorController::state(const std::string& name) const
{
    for (const AnimatorState& candidate : states_) {
        if (candidate.name == name) {
            return &candidate;
        }
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::filesystem::path& file)
{
    // Read outside the try block, so errors from reading pass on unchanged, while those found
    // below get the file's name in front.
    const Json document = readJsonFile(file);
    auto controller = std::make_shared<AnimatorController>();
    try {
        const Json& states = document.at("states");
        for (const Json& entry : states) {
            AnimatorState state;
            state.name = entry.at("name").get<std::string>();
            state.length = entry.value("length", 1.0);
            state.loop = entry.value("loop", true);
            state.speed = entry.value("speed", 1.0);
            const Json events = entry.value("events", Json::array());
            for (const Json& event : events) {
                // A missing argument is handed on as a JSON null.
                state.events.push_back({event.at("time").get<double>(), event.at("method").get<std::string>(),
                                        methodArgumentFromJson(event.value("argument", Json()))});
            }
            state.curve = TransformCurve::fromJson(entry.value("curves", Json::object()));
            // Animator divides by the length and steps through passes of it; with a length of 0
            // its loop over the passes would not end. Written as a negated test, it also refuses
            // NaN.
            if (!(state.length > 0.0)) {
                throw std::runtime_error("state '" + state.name + "' needs a length above 0");
            }
            controller->states_.push_back(std::move(state));
        }
        // Kept in a named variable because items() only refers to the object, and a temporary
        // would be gone before the loop ran.
        const Json parameters = document.value("parameters", Json::object());
        for (const auto& [name, entry] : parameters.items()) {
            // The initial value is read as a number for every kind, so a bool that starts out true
            // is written as 1.
            controller->parameters_.push_back(
                {name, readKind(entry.at("kind").get<std::string>()), entry.value("initial", 0.0)});
        }
        const Json transitions = document.value("transitions", Json::array());
        for (const Json& entry : transitions) {
            AnimatorTransition transition;
            transition.from = entry.value("from", std::string{});
            transition.to = entry.at("to").get<std::string>();
            transition.duration = entry.value("duration", 0.0);
            // Absence is kept apart from a number: without the key the transition has no exit time
            // to wait for.
            if (entry.contains("exitTime")) {
                transition.exitTime = entry.at("exitTime").get<double>();
            }
            const Json conditions = entry.value("conditions", Json::array());
            for (const Json& condition : conditions) {
                transition.conditions.push_back(readCondition(condition));
            }
            // Animator dereferences the target's lookup unchecked. An unknown source is let
            // through and simply does not match a current state.
            if (!controller->state(transition.to)) {
                throw std::runtime_error("a transition goes to the unknown state '" + transition.to + "'");
            }
            controller->transitions_.push_back(std::move(transition));
        }
        // Falls back to the first authored state. With no states the name is empty, which the
        // check below accepts.
        controller->defaultState_ = document.value(
            "defaultState", controller->states_.empty() ? std::string{} : controller->states_[0].name);
        if (!controller->defaultState_.empty() && !controller->state(controller->defaultState_)) {
            throw std::runtime_error("the default state '" + controller->defaultState_ + "' is unknown");
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    return controller;
}

} // namespace engine

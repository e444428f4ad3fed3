#pragma once

#include <optional>

#include "engine/core/EnumNames.h"

// The steps of the tutorial a first run plays, in the order the shipped list
// plays them. Authored step lists store these numbers or names.
enum class TutorialStepName {
    LOOK_AROUND = 0,
    OPEN_WINDOW = 1,
    SEARCH_MANTAS = 2,
    USE_MANTAS = 3,
    USE_WINDOW_MANTAS = 4,
    GET_OUT_WINDOW = 5,
    ON_REACH_FLOOR = 6,
    HIDE = 7,
    UNHIDE = 8,
    TAKE_MAP = 9,
    PLACE_MAP = 10,
    FIRST_TRAVEL = 11
};

template <>
struct engine::EnumNames<TutorialStepName> {
    static constexpr engine::EnumName<TutorialStepName> names[]{
        {TutorialStepName::LOOK_AROUND, "LOOK_AROUND"},
        {TutorialStepName::OPEN_WINDOW, "OPEN_WINDOW"},
        {TutorialStepName::SEARCH_MANTAS, "SEARCH_MANTAS"},
        {TutorialStepName::USE_MANTAS, "USE_MANTAS"},
        {TutorialStepName::USE_WINDOW_MANTAS, "USE_WINDOW_MANTAS"},
        {TutorialStepName::GET_OUT_WINDOW, "GET_OUT_WINDOW"},
        {TutorialStepName::ON_REACH_FLOOR, "ON_REACH_FLOOR"},
        {TutorialStepName::HIDE, "HIDE"},
        {TutorialStepName::UNHIDE, "UNHIDE"},
        {TutorialStepName::TAKE_MAP, "TAKE_MAP"},
        {TutorialStepName::PLACE_MAP, "PLACE_MAP"},
        {TutorialStepName::FIRST_TRAVEL, "FIRST_TRAVEL"},
    };
};

// The tutorial as the game's pieces report to it (names as GamePorts.h says).
class TutorialPort {
public:
    virtual ~TutorialPort() = default;

    // The step being played; none once the last step has ended.
    virtual std::optional<TutorialStepName> currentStepNameNow() const = 0;
    // The player has done what the step asks; a step other than the current
    // one is refused.
    virtual void OnEndStep(TutorialStepName step) = 0;
};

// What every reader of the tutorial goes through: the tutorial counts only
// while the game's tutorial setting is on, and once it has ended it is at no
// step.

// The tutorial setting is on and the tutorial is at that step.
bool tutorialIsAt(TutorialStepName step);
// The tutorial setting is on (whatever the step).
bool tutorialEnabled();
// Ends the step when the tutorial setting is on (the tutorial refuses it
// unless it is the current step).
void endTutorialStep(TutorialStepName step);
// Ends the step when the tutorial setting is on and it is the current step.
void endTutorialStepIfCurrent(TutorialStepName step);

#pragma once

#include <string_view>
#include <vector>

#include "engine/core/MethodArgument.h"

// The vocabulary of interface actions: each button key names the calls it
// makes, each on the one component of a registered type found in the loaded
// scenes (or on a component derived from it), by method name, so that the
// interface knows none of the code its buttons drive.
struct ButtonCall {
    enum class Argument { None, Fixed, ButtonItem };

    const char* targetType;
    const char* method;
    Argument argument = Argument::None;
    // The argument when it is Fixed.
    engine::MethodArgument fixed{};
};

struct ButtonRoute {
    // Every call runs in order, or only the first whose target is present.
    enum class Mode { EveryCall, FirstPresentTarget };

    const char* key;
    std::vector<ButtonCall> calls;
    Mode mode = Mode::EveryCall;
};

// The route of a lower-case key; none for a key outside the table.
const ButtonRoute* findButtonRoute(std::string_view key);
// Every route, in table order.
const std::vector<ButtonRoute>& buttonRoutes();

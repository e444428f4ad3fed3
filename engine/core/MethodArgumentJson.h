#pragma once

#include "engine/core/FieldReader.h"
#include "engine/core/MethodArgument.h"

namespace engine {

// The constant argument of a method called by name, as authored data gives
// it: null for none, a bool, a whole number, a number or a text. Anything
// else throws std::runtime_error.
MethodArgument methodArgumentFromJson(const Json& value);

} // namespace engine

/*
 * Maps an authored JSON value to the MethodArgument alternative of the same type.
 */
#include "engine/core/MethodArgumentJson.h"

#include <stdexcept>

namespace engine {

MethodArgument methodArgumentFromJson(const Json& value)
{
    if (value.is_null()) {
        return {};
    }
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Must precede is_number, which is also true for integers: 3 becomes an int, 3.5 a float.
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    if (value.is_number()) {
        return value.get<float>();
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    throw std::runtime_error("an authored argument is a bool, number or text");
}

} // namespace engine

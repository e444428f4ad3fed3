/*
 * Turns floats into JSON values and back. floatToJson goes through the shortest decimal text, and
 * floatFromJson takes what it produced as well as plain numbers such as 3.
 */
#include "engine/data/JsonFloat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace engine {

nlohmann::ordered_json floatToJson(float value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double shortest = 0.0;
    const auto read = std::from_chars(buffer.data(), written.ptr, shortest);
    // The text is read as a double, so the result is checked; if it does not narrow to the same
    // float, the exact widened value is stored.
    if (read.ec != std::errc() || static_cast<float>(shortest) != value) {
        shortest = static_cast<double>(value);
    }
    return shortest;
}

std::optional<float> floatFromJson(const nlohmann::ordered_json& json)
{
    if (json.is_number()) {
        const double value = json.get<double>();
        // Beyond this a double no longer rounds to a finite float.
        constexpr double kFloatRange = 0x1.ffffffp+127;
        // The limit is halfway between the largest float and 2^128, where rounding to even gives
        // infinity, hence >=.
        if (std::isfinite(value) && std::fabs(value) >= kFloatRange) {
            return std::nullopt;
        }
        return static_cast<float>(value);
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

} // namespace engine

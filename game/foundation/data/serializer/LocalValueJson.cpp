#include "game/foundation/data/serializer/LocalValueJson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

std::optional<int> LocalValueJson<int>::read(const engine::Json& json)
{
    const std::optional<std::int64_t> wide = LocalValueJson<std::int64_t>::read(json);
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*wide);
}

std::optional<bool> LocalValueJson<bool>::read(const engine::Json& json)
{
    if (!json.is_boolean()) {
        return std::nullopt;
    }
    return json.get<bool>();
}

std::optional<std::int64_t> LocalValueJson<std::int64_t>::read(const engine::Json& json)
{
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(value);
    }
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    return std::nullopt;
}

std::optional<std::string> LocalValueJson<std::string>::read(const engine::Json& json)
{
    if (!json.is_string()) {
        return std::nullopt;
    }
    return json.get<std::string>();
}

engine::Json LocalValueJson<float>::write(float value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The float's shortest decimal as a double, so the file reads 0.1 rather
    // than 0.10000000149011612 and still reads back as the same float.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double shortest = 0.0;
    const auto read = std::from_chars(buffer.data(), written.ptr, shortest);
    if (read.ec != std::errc() || static_cast<float>(shortest) != value) {
        shortest = static_cast<double>(value);
    }
    return shortest;
}

std::optional<float> LocalValueJson<float>::read(const engine::Json& json)
{
    if (json.is_number()) {
        const double value = json.get<double>();
        // Beyond this a double no longer rounds to a finite float.
        constexpr double kFloatRange = 0x1.ffffffp+127;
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

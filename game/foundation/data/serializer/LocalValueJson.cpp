/*
 * Reads parameter values from JSON without converting between kinds: a mismatch gives nullopt, and
 * the caller decides whether that is an error.
 */
#include "game/foundation/data/serializer/LocalValueJson.h"

#include "engine/data/JsonFloat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

std::optional<int> LocalValueJson<int>::read(const engine::Json& json)
{
    // Read as 64 bits first so the range can be checked before narrowing: 2147483648 fits the wide
    // type but not a 32-bit int, so it gives none.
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
    // Unsigned goes first because is_number_integer is true for it too; there 9223372036854775808
    // would turn negative instead of giving none. A number parsed as floating, such as 1.0,
    // matches neither branch.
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
    return engine::floatToJson(value);
}

std::optional<float> LocalValueJson<float>::read(const engine::Json& json)
{
    return engine::floatFromJson(json);
}

#pragma once

#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

// A 32-bit float as JSON: its shortest decimal (0.1, not 0.10000000149011612)
// that reads back as the same float; NaN and the infinities as "NaN",
// "Infinity" and "-Infinity".
nlohmann::ordered_json floatToJson(float value);
// The float such JSON holds; none for anything else, and for a number no
// float can hold (beyond ±3.4e38).
std::optional<float> floatFromJson(const nlohmann::ordered_json& json);

} // namespace engine

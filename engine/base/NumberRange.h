#pragma once

#include <string>
#include <string_view>

namespace engine {

// The values a number read from outside (preferences, settings, content,
// scripts) may take to be used: finite, from `low` to `high` inclusive.
struct NumberRange {
    double low = 0.0;
    double high = 0.0;

    bool contains(double value) const;
    // "0 to 1"
    std::string text() const;
};

// `value` when `range` holds it. Otherwise a warning names `key` (and the
// file or object in `where`), the value and the range, and `fallback` is
// used in its place.
double checkedNumber(double value, NumberRange range, double fallback, std::string_view key,
                     std::string_view where = {});
float checkedNumber(float value, NumberRange range, float fallback, std::string_view key,
                    std::string_view where = {});

} // namespace engine

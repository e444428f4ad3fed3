/*
 * Checks numbers against an inclusive range: checkedNumber passes on a value that contains
 * accepts, and otherwise logs one warning and returns the fallback.
 */
#include "engine/base/NumberRange.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace engine {

bool NumberRange::contains(double value) const
{
    // NaN and the infinities are refused whatever the bounds, and a range with low above high
    // holds nothing.
    return std::isfinite(value) && value >= low && value <= high;
}

std::string NumberRange::text() const
{
    return numberText(low) + " to " + numberText(high);
}

namespace {

// For 1.5 under the key volume, range 0 to 1 and fallback 1, the line reads: "volume" is 1.5,
// outside 0 to 1: using 1.
void warnOutOfRange(const std::string& valueText, NumberRange range, const std::string& fallbackText,
                    std::string_view key, std::string_view where)
{
    Log::warning("\"" + std::string(key) + "\" is " + valueText + ", outside " + range.text() + ": using " +
                     fallbackText,
                 where);
}

} // namespace

double checkedNumber(double value, NumberRange range, double fallback, std::string_view key,
                     std::string_view where)
{
    if (range.contains(value)) {
        return value;
    }
    warnOutOfRange(numberText(value), range, numberText(fallback), key, where);
    // The fallback is returned as given, without a range check.
    return fallback;
}

float checkedNumber(float value, NumberRange range, float fallback, std::string_view key,
                    std::string_view where)
{
    if (range.contains(static_cast<double>(value))) {
        return value;
    }
    // Shown as the float it is, not as its longer double expansion.
    warnOutOfRange(numberText(value), range, numberText(fallback), key, where);
    return fallback;
}

} // namespace engine

/*
 * Turns numbers and booleans into text and back, and rounds doubles to ints, without depending on
 * the locale. numberText gives the shortest digits that read back to the same value, while
 * formatFixed expands the value exactly and rounds the digits itself. The parsers answer nullopt
 * for text they refuse.
 */
#include "engine/base/Numbers.h"

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/base/Utf8.h"

namespace engine {

namespace {

std::string specialText(double value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// Decimal places the exact value of a finite double needs: a binary
// fraction m * 2^-k (m odd) ends after exactly k decimal places.
int exactFractionDigits(double magnitude)
{
    if (magnitude == 0.0) {
        return 0;
    }
    int exponent = 0;
    // The mantissa is scaled to a 53-bit whole number, and its trailing zero bits are moved into
    // the power. For 0.375: fraction 0.75, exponent -1, 51 trailing zeros, power -1 - 53 + 51 =
    // -3, so 3 places.
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int power = exponent - 53 + std::countr_zero(mantissa);
    return power < 0 ? -power : 0;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

template <typename Number>
std::string shortestText(Number value)
{
    if (!std::isfinite(value)) {
        return specialText(static_cast<double>(value));
    }
    if (value == 0) {
        return "0";
    }
    const Number magnitude = std::fabs(value);
    // Fixed notation runs from 0.00001 up to, but not including, 1e15; outside that, an exponent
    // keeps the text short enough for the buffer.
    const auto format = magnitude >= Number(1e-5) && magnitude < Number(1e15) ? std::chars_format::fixed
                                                                              : std::chars_format::scientific;
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    return std::string(buffer.data(), result.ptr);
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord)
{
    if (text.size() != lowerWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

// Rounds to the nearest int, ties to the even one: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Values
// past the int range stop at its ends, and NaN gives 0.
int roundToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    // Within int range the subtraction is exact, so a half is seen as a half.
    const double floor = std::floor(value);
    const double rest = value - floor;
    auto result = static_cast<int>(floor);
    if (rest > 0.5 || (rest == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}

std::string formatFixed(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return specialText(value);
    }
    const auto places = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
    const double magnitude = std::fabs(value);

    // The exact decimal expansion first (it always ends), then our own
    // rounding, so no library tie rule decides the halves.
    const int exactDigits = exactFractionDigits(magnitude);
    // The largest double has 309 whole digits, so 320 leaves room for them and the point.
    std::string exact(static_cast<std::size_t>(exactDigits) + 320, '\0');
    const auto written = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                                       std::chars_format::fixed, exactDigits);
    exact.resize(static_cast<std::size_t>(written.ptr - exact.data()));

    const std::size_t point = exact.find('.');
    std::string whole = exact.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);

    bool roundUp = false;
    if (fraction.size() > places) {
        // The digits are exact, so the first dropped one decides alone, and a half goes away from
        // zero: 0.125 to two places gives 0.13, while 1.005, stored as slightly less, gives 1.00.
        roundUp = fraction[places] >= '5';
        fraction.resize(places);
    } else {
        fraction.append(places - fraction.size(), '0');
    }

    std::string digits = whole + fraction;
    if (roundUp) {
        incrementDigits(digits);
    }
    // Counted after rounding, as a carry can add a digit: 9.996 to two places turns 999 into 1000,
    // split as 10.00.
    const std::size_t wholeLength = digits.size() - places;

    std::string text;
    // A result of all zeros gets no sign: -0.001 to two places is 0.00.
    if (std::signbit(value) && digits.find_first_not_of('0') != std::string::npos) {
        text += '-';
    }
    text.append(digits, 0, wholeLength);
    if (places > 0) {
        text += '.';
        text.append(digits, wholeLength, places);
    }
    return text;
}

std::string numberText(int value)
{
    return std::to_string(value);
}

std::string numberText(float value)
{
    return shortestText(value);
}

std::string numberText(double value)
{
    return shortestText(value);
}

std::string boolText(bool value)
{
    return value ? "True" : "False";
}

std::optional<bool> parseBool(std::string_view text)
{
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (equalsIgnoringCase(text, "true")) {
        return true;
    }
    if (equalsIgnoringCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

int utf16Length(std::string_view utf8)
{
    int units = 0;
    while (!utf8.empty()) {
        const std::size_t length = utf8SequenceLength(utf8);
        // A zero length counts as one unit and drops one byte, so the loop always moves on.
        if (length == 0) {
            ++units;
            utf8.remove_prefix(1);
            continue;
        }
        // Four-byte sequences lie beyond U+FFFF and take a surrogate pair in UTF-16.
        units += length == 4 ? 2 : 1;
        utf8.remove_prefix(length);
    }
    return units;
}

std::optional<double> parseNumber(std::string_view text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading spaces and takes no plus sign, and stop must reach the end: 1.5x
    // is refused, as is inf by the finite test.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace engine

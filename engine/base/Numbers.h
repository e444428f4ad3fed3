#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number and text rules shared by every display and parser of the game.
// All text is invariant: "." is the decimal mark whatever the locale.

// Nearest integer, halves to even (2.5 -> 2, -1.5 -> -2). NaN gives 0;
// values beyond int are clamped to its range.
int roundToInt(double value);

// `decimals` places (0 or more), rounded from the exact binary value with
// halves away from zero (0.25 -> "0.3"; 1.005 -> "1.00" as its binary value
// lies below the half). A result that rounds to zero carries no minus sign.
std::string formatFixed(double value, int decimals);

// Default number text: integers in decimal; floats as the shortest text
// that reads back to the same value ("1.5", "3"), in plain notation for
// magnitudes in [1e-5, 1e15) and as "1e+20" beyond. NaN and infinities read
// "NaN", "Infinity", "-Infinity"; negative zero reads "0".
std::string numberText(int value);
std::string numberText(float value);
std::string numberText(double value);

// "True" / "False".
std::string boolText(bool value);
// "true" or "false" in any case, surrounding white space ignored; anything else is absent.
std::optional<bool> parseBool(std::string_view text);
// The whole text as a finite decimal number, or none ("1e3" and ".5" count;
// "nan", "inf", "3s" and "" do not).
std::optional<double> parseNumber(std::string_view text);

// Length in UTF-16 code units of UTF-8 text: characters beyond the basic
// plane count 2. Each byte of a malformed sequence counts 1, as the
// replacement character it decodes to would.
int utf16Length(std::string_view utf8);

} // namespace engine

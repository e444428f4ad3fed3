/*
 * Turns remote text into a bool or a 32-bit integer, trimming first and answering nullopt for
 * anything that does not match as a whole.
 */
#include "game/cloud/remoteconfig/RemoteValueText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool equalsIgnoringCase(std::string_view text, std::string_view word)
{
    // The size test comes first because std::equal reads as many characters of word as text has.
    // Only text is lowered, so word must be given in lower case; the cast is needed because
    // tolower is undefined for negative char values.
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace

std::string_view RemoteValueText::trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<bool> RemoteValueText::toBool(std::string_view text)
{
    const std::string_view word = trimmed(text);
    if (equalsIgnoringCase(word, "true")) {
        return true;
    }
    if (equalsIgnoringCase(word, "false")) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::int32_t> RemoteValueText::toInt32(std::string_view text)
{
    std::string_view number = trimmed(text);
    // from_chars takes a minus but no plus sign; a sign alone is no number.
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        // Without the minus test "+-5" would lose its plus and be read as -5.
        if (number.empty() || number.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // Parsing must reach the end: "12a" stops at the "a" and is refused, as is "2147483648", which
    // is out of range.
    if (error != std::errc() || stop != end || number.empty()) {
        return std::nullopt;
    }
    return value;
}

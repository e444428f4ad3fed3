#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The readings of a remote-configuration value's text: a truth value is the
// word true or false in any letter case, a 32-bit integer is decimal digits
// with an optional sign; either may have white space around it, nothing else.
class RemoteValueText {
public:
    static std::optional<bool> toBool(std::string_view text);
    static std::optional<std::int32_t> toInt32(std::string_view text);
    // The text without the white space around it.
    static std::string_view trimmed(std::string_view text);
};

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// MD5 (RFC 1321) of bytes. Not for secrets: identifiers and checks only.
class Md5 {
public:
    static std::array<std::uint8_t, 16> digest(std::string_view bytes);
    // 32 lower-case hexadecimal digits.
    static std::string hex(std::string_view bytes);
};

} // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace engine {

// SHA-256 of bytes (OpenSSL): for keeping a check of a secret instead of the
// secret itself. A digest that cannot be made throws CryptoError.
class Sha256 {
public:
    // 64 lower-case hexadecimal digits.
    static std::string hex(std::string_view bytes);
};

} // namespace engine

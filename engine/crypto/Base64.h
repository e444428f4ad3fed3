#pragma once

#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Strict: a length that is a whole number of quads, alphabet characters
    // only (no white space), "=" only as the last one or two characters, and
    // unused trailing bits zero. Anything else throws CryptoError.
    static std::string decode(std::string_view text);
};

} // namespace engine

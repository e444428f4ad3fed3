#pragma once

#include <string>
#include <string_view>

namespace engine {

// AES in ECB mode (no initialisation vector). The key size follows the key's
// length: 16, 24 or 32 bytes; any other length throws CryptoError.
class Aes {
public:
    // PKCS7 padding: 16 * (n / 16 + 1) bytes out for n bytes in.
    static std::string encryptEcb(std::string_view key, std::string_view plain);
    // No padding is removed. The input must be a whole number of 16-byte
    // blocks, else CryptoError.
    static std::string decryptEcb(std::string_view key, std::string_view cipher);

    static bool isValidKeyLength(std::size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }
};

} // namespace engine

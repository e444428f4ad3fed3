/*
 * Computes MD5 digests with OpenSSL's one-shot call, as raw bytes or as text; hex formats what
 * digest returns, so a failure in either surfaces as the same CryptoError.
 */
#include "engine/crypto/Md5.h"

#include "engine/crypto/CryptoError.h"

#include <openssl/evp.h>

namespace engine {

std::array<std::uint8_t, 16> Md5::digest(std::string_view bytes)
{
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        throw CryptoError("MD5: the digest failed");
    }
    return digest;
}

std::string Md5::hex(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest(bytes)) {
        // High half first, and both halves always written, so 0x0a becomes "0a".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 15]);
    }
    return text;
}

} // namespace engine

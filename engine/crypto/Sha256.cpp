/*
 * Hashes bytes with SHA-256 in one OpenSSL call and spells the digest as hexadecimal text.
 */
#include "engine/crypto/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <cstddef>

#include "engine/crypto/CryptoError.h"

namespace engine {

std::string Sha256::hex(std::string_view bytes)
{
    // The buffer has room for OpenSSL's largest digest; only the first length bytes, 32 here, are
    // written out below.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw CryptoError("SHA-256 digest failed");
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 0x0f];
    }
    return text;
}

} // namespace engine

/*
 * Encrypts and decrypts byte strings with AES in ECB mode through OpenSSL's EVP interface. Both
 * directions share run, which picks the cipher by key length, feeds the input in one update and
 * turns a failed OpenSSL step into a CryptoError. Each call makes its own context, so no state
 * carries over between calls.
 */
#include "engine/crypto/Aes.h"

#include "engine/crypto/CryptoError.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>

namespace engine {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const EVP_CIPHER* cipherFor(std::size_t keyLength)
{
    switch (keyLength) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    default:
        throw CryptoError("AES: a key of " + std::to_string(keyLength) +
                          " bytes is not a valid size (16, 24 or 32)");
    }
}

std::string run(std::string_view key, std::string_view input, bool encrypt)
{
    const EVP_CIPHER* cipher = cipherFor(key.size());
    // EVP_CipherUpdate takes its length as an int; the margin of 32 leaves room for a padding
    // block on top of the input.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - 32) {
        throw CryptoError("AES: the input is too large");
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) {
        throw CryptoError("AES: cannot make a cipher context");
    }
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    // Padding is on only for encryption. With it on, decryption would check and strip the last
    // block's padding and fail on plain text that ends in some other way.
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("AES: cannot set up the cipher");
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes in give 32 out, within
    // the 36 reserved.
    std::string output(input.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        throw CryptoError(encrypt ? "AES: encryption failed" : "AES: decryption failed");
    }
    int finished = 0;
    // The final step writes behind what the update wrote. For 20 bytes being encrypted, the update
    // gives 16 and this gives the padded last 16.
    if (EVP_CipherFinal_ex(context.get(), out + written, &finished) != 1) {
        throw CryptoError(encrypt ? "AES: encryption failed" : "AES: decryption failed");
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finished));
    return output;
}

} // namespace

std::string Aes::encryptEcb(std::string_view key, std::string_view plain)
{
    return run(key, plain, true);
}

std::string Aes::decryptEcb(std::string_view key, std::string_view cipher)
{
    // Checked here because run removes no padding on decryption, so a partial block could not be
    // completed. Empty input passes and gives an empty string.
    if (cipher.size() % 16 != 0) {
        throw CryptoError("AES: the input length " + std::to_string(cipher.size()) +
                          " is not a whole number of 16-byte blocks");
    }
    return run(key, cipher, false);
}

} // namespace engine

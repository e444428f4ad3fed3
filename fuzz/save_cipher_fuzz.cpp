// The save cipher's decoding path as the JSON reader takes it: Base64, AES-ECB
// without padding removal, trailing zero bytes dropped, the text cut after
// its last "}", then the record read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string plain = text;
    try {
        plain = engine::Aes::decryptEcb(key, engine::Base64::decode(text));
        const std::size_t last = plain.find_last_not_of('\0');
        plain.resize(last == std::string::npos ? 0 : last + 1);
    } catch (const engine::CryptoError&) {
    }
    const std::size_t brace = plain.rfind('}');
    try {
        if (brace != std::string::npos) {
            static_cast<void>(LocalSaveDataJson::read(plain.substr(0, brace + 1)));
        }
    } catch (const LocalSaveDataFormatError&) {
    }
    // Whatever ciphers must decipher to itself and its padding.
    const std::string again = engine::Aes::decryptEcb(key, engine::Aes::encryptEcb(key, text));
    if (again.compare(0, text.size(), text) != 0) {
        __builtin_trap();
    }
    return 0;
}

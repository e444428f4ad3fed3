// Strict Base64: decoding never crashes, and what decodes encodes back to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        if (engine::Base64::encode(engine::Base64::decode(text)) != text) {
            __builtin_trap();
        }
    } catch (const engine::CryptoError&) {
    }
    if (engine::Base64::decode(engine::Base64::encode(text)) != text) {
        __builtin_trap();
    }
    return 0;
}

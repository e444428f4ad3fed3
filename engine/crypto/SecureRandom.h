#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Draws from OpenSSL's cryptographic generator, for keys and tokens. Unlike
// IRandom it is never seeded and never scripted: what it gives must not be
// guessable. A generator that cannot answer throws CryptoError.
class SecureRandom {
public:
    static std::string bytes(std::size_t count);
    // Uniform in [0, bound); bound must be at least 1.
    static std::uint32_t below(std::uint32_t bound);
};

} // namespace engine

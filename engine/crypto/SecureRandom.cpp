/*
 * Draws random bytes from OpenSSL and builds bounded integers on top of them; below takes four
 * bytes at a time from bytes, so both fail with the same CryptoError.
 */
#include "engine/crypto/SecureRandom.h"

#include "engine/crypto/CryptoError.h"

#include <climits>
#include <cstring>

#include <openssl/rand.h>

namespace engine {

std::string SecureRandom::bytes(std::size_t count)
{
    if (count > static_cast<std::size_t>(INT_MAX)) {
        throw CryptoError("secure random: too many bytes asked for");
    }
    std::string drawn(count, '\0');
    // A count of zero returns an empty string without asking the generator.
    if (count > 0 &&
        RAND_bytes(reinterpret_cast<unsigned char*>(drawn.data()), static_cast<int>(count)) != 1) {
        throw CryptoError("secure random: the generator could not answer");
    }
    return drawn;
}

std::uint32_t SecureRandom::below(std::uint32_t bound)
{
    if (bound == 0) {
        throw CryptoError("secure random: the bound must be at least 1");
    }
    // Rejection keeps every value equally likely: draws in the incomplete
    // last run of `bound` values are thrown back.
    const std::uint64_t range = std::uint64_t{1} << 32;
    // For a bound of 10 the limit is 4294967290, so the top 6 values are redrawn. A power of two
    // gives 2^32 itself, which needs the 64-bit type.
    const std::uint64_t limit = range - range % bound;
    for (;;) {
        const std::string drawn = bytes(sizeof(std::uint32_t));
        std::uint32_t value = 0;
        std::memcpy(&value, drawn.data(), sizeof(value));
        if (value < limit) {
            return value % bound;
        }
    }
}

} // namespace engine

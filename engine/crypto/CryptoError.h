#pragma once

#include <stdexcept>

namespace engine {

// A cipher, digest, encoding or random-source operation that failed; the
// message says which and why (never the key or the data).
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine

#pragma once

#include <string>

// The player's device identifier for the cloud services: the MD5 of the
// operating system's device identifier as 32 upper-case hexadecimal digits.
// Kept for the process once computed.
class Identifier {
public:
    // Computes it again from the device identifier of the running engine.
    static void Initialize();
    // Computes it first when nothing is kept.
    static std::string unique();
};

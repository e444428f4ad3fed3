#pragma once

#include <string>

namespace engine {

// Why a mediation service could not initialise, load or show: its code and
// its own text.
struct AdvertError {
    int code = 0;
    std::string message;
};

} // namespace engine

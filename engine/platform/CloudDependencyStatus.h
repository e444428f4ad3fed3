#pragma once

#include <string>

namespace engine {

// What the cloud SDK's dependency check found: ready to use, or why not.
enum class CloudDependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableDisabled,
    UnavailableOther
};

// The status as its settings and log lines name it ("available", "missing", ...).
std::string cloudDependencyStatusName(CloudDependencyStatus status);

} // namespace engine

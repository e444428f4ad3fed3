#pragma once

#include <string>

namespace engine {

// The device's unique identifier: the same text for every call and every
// run on one device (and one user data folder).
class IDeviceIdentity {
public:
    virtual ~IDeviceIdentity() = default;

    virtual std::string deviceUniqueIdentifier() const = 0;
};

} // namespace engine

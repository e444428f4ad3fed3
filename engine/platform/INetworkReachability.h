#pragma once

#include "engine/core/EnumNames.h"

namespace engine {

// How the operating system says the device could reach a network; a cheap
// hint, not a test of the internet.
enum class NetworkReachability { None, Carrier, LocalNetwork };

template <>
struct EnumNames<NetworkReachability> {
    static constexpr EnumName<NetworkReachability> names[]{
        {NetworkReachability::None, "none"},
        {NetworkReachability::Carrier, "carrier"},
        {NetworkReachability::LocalNetwork, "local network"},
    };
};

// Thread-safe: may be asked from any thread.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;

    virtual NetworkReachability reachability() const = 0;
};

} // namespace engine

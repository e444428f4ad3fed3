#pragma once

namespace engine {

// How the operating system says the device could reach a network; a cheap
// hint, not a test of the internet.
enum class NetworkReachability { None, Carrier, LocalNetwork };

const char* networkReachabilityName(NetworkReachability reachability);

// Thread-safe: may be asked from any thread.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;

    virtual NetworkReachability reachability() const = 0;
};

} // namespace engine

#pragma once

#include "engine/platform/INetworkReachability.h"

namespace engine {

// The desktop's cheap check: LocalNetwork while some network interface
// other than loopback is up and running with a routable address (IPv4 or
// IPv6, link-local ones aside), else None. A desktop has no carrier network.
class DesktopNetworkReachability final : public INetworkReachability {
public:
    NetworkReachability reachability() const override;
};

} // namespace engine

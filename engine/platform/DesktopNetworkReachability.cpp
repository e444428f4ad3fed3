/*
 * Walks the system's list of interface addresses and stops at the first entry that passes both the
 * flag checks and the address check. Failing to get the list counts as no network.
 */
#include "engine/platform/DesktopNetworkReachability.h"

#include <cstdint>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace engine {
namespace {

bool isRoutable(const sockaddr* address)
{
    // An interface without an address is listed with a null pointer.
    if (address == nullptr) {
        return false;
    }
    if (address->sa_family == AF_INET) {
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
        const std::uint32_t host = ntohl(ipv4->sin_addr.s_addr);
        // 169.254.0.0/16 is what an interface takes when no network gave it an address.
        return (host >> 16) != 0xA9FE && (host >> 24) != 127;
    }
    if (address->sa_family == AF_INET6) {
        const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&ipv6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&ipv6->sin6_addr);
    }
    return false;
}

} // namespace

NetworkReachability DesktopNetworkReachability::reachability() const
{
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return NetworkReachability::None;
    }
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
        const unsigned int flags = entry->ifa_flags;
        reachable = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0 &&
                    isRoutable(entry->ifa_addr);
    }
    ::freeifaddrs(interfaces);
    return reachable ? NetworkReachability::LocalNetwork : NetworkReachability::None;
}

} // namespace engine

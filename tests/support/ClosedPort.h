#pragma once

#include <string>
#include <string_view>

namespace enginetest {

// A loopback port that nobody listens on while this lives (it is bound, so
// no one else gets it): connections to it are refused at once.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int port() const { return port_; }
    std::string url(std::string_view path = "/") const;

private:
    int socket_ = -1;
    int port_ = 0;
};

} // namespace enginetest

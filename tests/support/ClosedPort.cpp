/*
 * Reserves a loopback port by binding a socket without listening on it, reads back the number the
 * kernel chose, and holds the socket until destruction so that connections to url() stay refused.
 */
#include "tests/support/ClosedPort.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace enginetest {

ClosedPort::ClosedPort()
{
    // Bound but never listening: the kernel answers connections with a reset.
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Zero lets the kernel pick a free port; getsockname below fetches its number.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Saved before close, which may change errno. The destructor does not run when the
        // constructor throws, so the socket is closed here.
        const std::string reason = std::strerror(errno);
        if (socket_ >= 0) {
            ::close(socket_);
        }
        throw std::runtime_error("closed port: cannot bind a loopback port: " + reason);
    }
    port_ = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort()
{
    ::close(socket_);
}

std::string ClosedPort::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

} // namespace enginetest

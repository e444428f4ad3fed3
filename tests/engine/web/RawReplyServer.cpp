/*
 * Listens on a kernel-chosen loopback port and serves connections one after another on its own
 * thread, writing the fixed reply once a request head has arrived. The constructor starts that
 * thread last, and the destructor stops it through the atomic stopping_ flag before the socket
 * goes.
 */
#include "tests/engine/web/RawReplyServer.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace enginetest {
namespace {

// How often the accept loop looks whether the server is ending.
constexpr int kPollMilliseconds = 20;

} // namespace

RawReplyServer::RawReplyServer(std::string reply) : reply_(std::move(reply))
{
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zero-initialised, so the port is 0 and bind picks a free one; getsockname then writes it
    // back here.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 8) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Read before close, which may overwrite errno.
        const std::string reason = std::strerror(errno);
        if (socket_ >= 0) {
            ::close(socket_);
        }
        throw std::runtime_error("raw reply server: cannot listen on a loopback port: " + reason);
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

RawReplyServer::~RawReplyServer()
{
    stopping_ = true;
    // serve() still uses socket_, so the thread has to end before the close.
    thread_.join();
    ::close(socket_);
}

std::string RawReplyServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void RawReplyServer::serve()
{
    while (!stopping_) {
        pollfd waiting{socket_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            answer(connection);
            ::close(connection);
        }
    }
}

void RawReplyServer::answer(int connection) const
{
    // The request's head first, so the client is not cut off mid-send.
    std::string head;
    char buffer[4096];
    // Searches all bytes so far, since the blank line may be split between two reads.
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd reading{connection, POLLIN, 0};
        if (::poll(&reading, 1, 1000) <= 0) {
            return;
        }
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return;
        }
        head.append(buffer, static_cast<std::size_t>(got));
    }
    std::string_view left = reply_;
    while (!left.empty()) {
        // MSG_NOSIGNAL turns a client that has gone into an error return instead of a SIGPIPE that
        // would end the test process.
        const ssize_t sent = ::send(connection, left.data(), left.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        // send may take just part of the data; the rest goes in the next round.
        left.remove_prefix(static_cast<std::size_t>(sent));
    }
    ::shutdown(connection, SHUT_WR);
}

} // namespace enginetest

#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace enginetest {

// A TCP server on 127.0.0.1 that answers every connection with the same
// bytes, exactly as given, and closes it: for answers no HTTP server would
// send (not HTTP at all, a body without a length). Listening when the
// constructor returns.
class RawReplyServer {
public:
    explicit RawReplyServer(std::string reply);
    ~RawReplyServer();
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    // "http://127.0.0.1:<port>" + path.
    std::string url(std::string_view path = "/") const;

private:
    void serve();
    void answer(int connection) const;

    std::string reply_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace enginetest

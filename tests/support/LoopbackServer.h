#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace enginetest {

// One scripted answer of the loopback server.
struct LoopbackAnswer {
    static LoopbackAnswer text(int status, std::string body);
    // `status` with a Location header; `location` may be relative ("/next").
    static LoopbackAnswer redirect(std::string location, int status = 302);

    // Waits before answering (the connection is open, nothing is sent).
    LoopbackAnswer& after(std::chrono::milliseconds wait);
    LoopbackAnswer& withHeader(std::string name, std::string value);
    LoopbackAnswer& withContentType(std::string type);
    // Sends the body in `count` pieces, `interval` apart, the first at once.
    LoopbackAnswer& trickled(int count, std::chrono::milliseconds interval);

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};
    int pieces = 1;
    std::chrono::milliseconds pieceInterval{0};
};

// A request the server got, recorded when it arrived.
struct LoopbackRequest {
    // The value of the first header called `name` (any case); empty if none.
    std::string header(std::string_view name) const;

    std::string method;
    std::string path;  // without the query
    std::string query; // the raw text after '?', empty if none
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// An HTTP server on 127.0.0.1 at a port of the system's choosing, for tests:
// scripted answers per path (any method), delays, trickled bodies,
// redirects; unscripted paths answer 404 "not found". It records every
// request. Listening when the constructor returns. Thread-safe, but for
// stop() and start(), which belong to the thread that owns the server.
class LoopbackServer {
public:
    enum class Security {
        Plain,
        // HTTPS with a certificate made for this run and signed by no one, so
        // a client that verifies its peers must refuse it.
        SelfSignedTls,
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path ("https://..." with TLS).
    std::string url(std::string_view path = "/") const;

    // Scripting. A sequence is served in order, its last answer repeated.
    void answer(const std::string& path, LoopbackAnswer scripted);
    void answerSequence(const std::string& path, std::vector<LoopbackAnswer> scripted);
    void redirect(const std::string& path, std::string location, int status = 302);

    // What came.
    std::vector<LoopbackRequest> requests() const;
    std::vector<LoopbackRequest> requestsTo(std::string_view path) const;
    std::size_t requestCount(std::string_view path) const;
    void clearRequests();
    // Waits (up to `limit`) until at least `count` requests have arrived.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

    // Going down and up again: stop() closes the port, so connections are
    // refused, and ends delayed answers early; start() listens again on the
    // same port with the same script.
    void stop();
    void start();
    bool running() const;

private:
    struct Script {
        std::vector<LoopbackAnswer> answers;
        std::size_t next = 0;
    };

    void listen(int port);
    void serve(const httplib::Request& request, httplib::Response& response);
    LoopbackAnswer take(const std::string& path);
    // False when the server stopped while waiting.
    bool sleepUnlessStopped(std::chrono::milliseconds wait);

    Security security_;
    std::string certificate_; // PEM, for SelfSignedTls
    std::string privateKey_;  // PEM
    int port_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Script, std::less<>> scripts_;
    std::vector<LoopbackRequest> requests_;
    bool stopping_ = false;
};

} // namespace enginetest

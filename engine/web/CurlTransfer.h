#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResponse.h"

namespace engine::detail {

// One request on one curl easy handle, hop by hop (redirects are followed
// here rather than by curl, to keep the scheme rules and the limit), and
// what its answers bring. Both the frame-driven client and fetchBlocking
// drive it: they run a hop to its end and call finishHop.
class CurlTransfer {
public:
    enum class Step { Follow, Done };

    // curl's process-wide set-up, once; every user of curl calls it first.
    static void initializeLibrary();

    CurlTransfer(const WebRequest& request, CancellationToken token);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    // Checks the request and sets the handle up for its first hop; a request
    // refused before any network use gives its final response.
    std::optional<WebResponse> prepare();
    // The curl easy handle (CURL*).
    void* handle() const { return handle_; }

    // The running hop ended with curl's code `curlCode`: either the handle is
    // set up for the next hop (a redirect to follow), or the request is over
    // and response() holds its end.
    Step finishHop(int curlCode);
    // Why the request must stop now (a cancel, no byte for the stall limit),
    // as its final response; nullopt while it may go on.
    std::optional<WebResponse> limitReached();
    // The caller ends the request (a dispose, a cancel, the end of the
    // application): a connection error naming `reason`, not logged.
    WebResponse abort(const std::string& reason);
    // The request cannot go on: a connection error naming `reason`, logged.
    WebResponse fail(const std::string& reason);

    const WebResponse& response() const { return response_; }

private:
    // Why a request stops before curl ends it, and whether its caller asked.
    struct Stop {
        std::string reason;
        bool byCaller = false;
    };
    // Whether an end with an error text is logged: always, but for an end
    // the caller asked for.
    enum class Notice { Logged, Quiet };

    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int onProgress(void* self, std::int64_t downTotal, std::int64_t downNow, std::int64_t upTotal,
                          std::int64_t upNow);

    void setUpHop();
    void resetHop();
    bool writeToFile(const char* data, std::size_t size);
    void closeFile();
    void discardFile();
    bool keepFile();
    WebResponse finish(WebResult result, long status, std::string error, Notice notice = Notice::Logged);
    WebResponse stop(const Stop& why);
    std::string describe(const std::string& what) const;
    std::string bodyLimitText() const;
    std::optional<Stop> stopReason() const;
    bool followRedirect(long status, const std::string& target);
    std::string redirectLimitText() const;

    using Clock = std::chrono::steady_clock;

    WebRequest request_;
    CancellationToken token_;
    void* handle_ = nullptr;
    void* headerList_ = nullptr;
    char errorText_[256] = {};

    // The hop in progress: its address, method and body (a 303 turns a POST
    // into a GET), and the headers still sent (credentials stay behind when
    // a redirect changes host).
    std::string url_;
    WebMethod method_ = WebMethod::Get;
    std::string body_;
    std::vector<WebHeader> headers_;
    int redirects_ = 0;

    Clock::time_point started_;
    Clock::time_point lastActivity_;
    std::int64_t lastUpload_ = 0;
    std::optional<Stop> callbackStop_;
    std::string redirectNote_;

    // What the hop's answer brought.
    bool routeDecided_ = false;
    bool toFile_ = false;
    std::string received_;
    std::uint64_t bytes_ = 0;
    int fileDescriptor_ = -1;
    std::filesystem::path temporary_;
    std::string writeError_;

    WebResponse response_;
};

} // namespace engine::detail

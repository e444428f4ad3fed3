#pragma once

#include <memory>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResponse.h"

namespace engine {

namespace detail {
class CurlTransfer;
class WebMulti;
} // namespace detail

// One request in flight, as the game holds it (from WebClient::send). It
// moves on in the platform phase of the frames after the send and ends in
// one of them: done() and response() change there and nowhere else (a
// dispose() aside). Main thread only.
//
// Dropping the last handle aborts the request, so a routine or task that
// ends mid-request leaves nothing running.
class WebTransfer {
public:
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer();

    bool done() const { return response_.done(); }
    // InProgress until done.
    const WebResponse& response() const { return response_; }
    const WebRequest& request() const { return request_; }

    // Aborts a request in flight: it ends at once as a connection error
    // ("aborted"). Harmless when repeated or after the end.
    void dispose();

    // Ends with the response in the tasks phase of the frame whose platform
    // phase finished the request; ends cancelled when the send's token was
    // cancelled. Keeping only the task does not keep the request: hold the
    // handle, or use WebClient::fetch.
    Task<WebResponse> task() const { return task_; }

private:
    friend class detail::WebMulti;
    WebTransfer(WebRequest request, CancellationToken token, std::weak_ptr<detail::WebMulti> multi);

    WebRequest request_;
    WebResponse response_;
    CancellationToken token_;
    std::weak_ptr<detail::WebMulti> multi_;
    std::unique_ptr<detail::CurlTransfer> curl_;
    CompletionSource<WebResponse> completion_;
    Task<WebResponse> task_;
};

} // namespace engine

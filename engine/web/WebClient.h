#pragma once

#include <cstddef>
#include <memory>

#include "engine/base/Log.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResponse.h"
#include "engine/web/WebTransfer.h"

namespace engine {

class Runtime;

namespace detail {
class WebMulti;
} // namespace detail

// The engine's web requests (runtime.service<WebClient>()): every transfer
// moves on without blocking, in the platform phase of each frame, at any
// time scale. Only http and https; TLS peers are verified; redirects are
// followed up to the request's limit (WebRequest::kMaxRedirects unless it
// sets one), never from https to http; an answer's body is taken up to the
// request's body limit.
// Main thread only: work on a worker (runOnWorkerBlocking) uses fetchBlocking.
//
// Every request that ends with an error text (a failure, or a redirect
// answer not followed) logs that text once as a warning; one that its caller
// ends (a dispose, a cancel, the end of the runtime) logs nothing. Error
// texts and the log show addresses without user info, query or fragment.
//
// When the runtime ends with requests in flight they are aborted; their
// handles read "aborted" and their tasks end cancelled.
class WebClient {
public:
    explicit WebClient(Runtime& runtime);
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    ~WebClient();

    // Starts a request; nothing of it happens inside the call. A cancel of
    // `token` aborts it in the next platform phase and ends its task
    // cancelled. Throws std::logic_error off the main thread.
    std::shared_ptr<WebTransfer> send(WebRequest request, CancellationToken token = {});

    // The awaitable form: the task holds the request until it ends.
    Task<WebResponse> fetch(WebRequest request, CancellationToken token = {});

    // Requests sent and not yet ended.
    std::size_t inFlight() const;

private:
    void platformPhase();

    Runtime& runtime_;
    std::shared_ptr<detail::WebMulti> multi_;
    Log::Registration hook_;
};

} // namespace engine

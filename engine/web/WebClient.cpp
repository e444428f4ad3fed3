/*
 * Ties web transfers to the frame loop: a platform-phase hook steps the shared WebMulti, which
 * does the actual work. Requests enter through send, and fetch wraps it in a coroutine.
 */
#include "engine/web/WebClient.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/web/WebMulti.h"
#include "engine/web/WebUrl.h"

namespace engine {

WebClient::WebClient(Runtime& runtime)
    : runtime_(runtime), multi_(std::make_shared<detail::WebMulti>(runtime.tasks())),
      hook_(runtime.addPhaseHook(FramePhase::Platform, [this] { platformPhase(); }))
{
}

WebClient::~WebClient() = default;

std::shared_ptr<WebTransfer> WebClient::send(WebRequest request, CancellationToken token)
{
    if (!runtime_.tasks().isMainThread()) {
        throw std::logic_error("web request to " + WebUrl::loggable(request.url) +
                               " refused: frame-driven requests belong to the main thread "
                               "(work on a worker uses fetchBlocking)");
    }
    return detail::WebMulti::send(multi_, std::move(request), std::move(token));
}

Task<WebResponse> WebClient::fetch(WebRequest request, CancellationToken token)
{
    // The coroutine keeps this handle until the task has ended. Holding only the task would let
    // the last reference drop, and the transfer's destructor would then take the request out of
    // the multi.
    const std::shared_ptr<WebTransfer> transfer = send(std::move(request), std::move(token));
    const Task<WebResponse> ended = transfer->task();
    co_return co_await ended;
}

std::size_t WebClient::inFlight() const
{
    return multi_->inFlight();
}

void WebClient::platformPhase()
{
    multi_->step();
}

} // namespace engine

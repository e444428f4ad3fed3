#include "engine/web/FetchBlocking.h"

#include <memory>

#include <curl/curl.h>

#include "engine/web/CurlTransfer.h"

namespace engine {
namespace {

// How long one wait for the sockets may last: the stall limit and a cancel
// (which also wakes the wait) are looked at between waits.
constexpr int kPollMilliseconds = 100;

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

} // namespace

WebResponse fetchBlocking(const WebRequest& request, const CancellationToken& token)
{
    detail::CurlTransfer transfer(request, token);
    if (std::optional<WebResponse> refused = transfer.prepare()) {
        return *refused;
    }
    const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi) {
        return transfer.fail("failed: no curl handle");
    }
    CURLM* const handle = multi.get();
    // Declared after the multi handle, so it is unregistered (waiting for a
    // cancel running on another thread) before the handle goes.
    const CancellationRegistration wake = token.onCancel([handle] { curl_multi_wakeup(handle); });

    curl_multi_add_handle(handle, transfer.handle());
    for (;;) {
        int running = 0;
        curl_multi_perform(handle, &running);
        int left = 0;
        bool ended = false;
        while (CURLMsg* message = curl_multi_info_read(handle, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            const int code = message->data.result;
            curl_multi_remove_handle(handle, transfer.handle());
            if (transfer.finishHop(code) == detail::CurlTransfer::Step::Follow) {
                curl_multi_add_handle(handle, transfer.handle());
            } else {
                ended = true;
            }
        }
        if (ended) {
            return transfer.response();
        }
        if (std::optional<WebResponse> stopped = transfer.limitReached()) {
            curl_multi_remove_handle(handle, transfer.handle());
            return *stopped;
        }
        curl_multi_poll(handle, nullptr, 0, kPollMilliseconds, nullptr);
    }
}

} // namespace engine

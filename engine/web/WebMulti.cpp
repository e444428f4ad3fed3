/*
 * Drives web transfers over one curl multi handle. A transfer waits in sent_ until the next step,
 * sits in running_ while curl works on it, and leaves through complete, which fills its response
 * and posts the end of its task to the scheduler. Both lists hold raw pointers, so a transfer
 * destroyed before its end has to be taken out through forget.
 */
#include "engine/web/WebMulti.h"

#include <algorithm>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/tasks/TaskScheduler.h"
#include "engine/web/CurlTransfer.h"
#include "engine/web/WebTransfer.h"

namespace engine::detail {

WebMulti::WebMulti(TaskScheduler& tasks) : tasks_(tasks)
{
    CurlTransfer::initializeLibrary();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        throw std::runtime_error("web requests: curl_multi_init failed");
    }
}

WebMulti::~WebMulti()
{
    // A copy of both lists, because abort erases from them while the loop runs.
    const std::vector<WebTransfer*> inFlight = [this] {
        std::vector<WebTransfer*> all = sent_;
        all.insert(all.end(), running_.begin(), running_.end());
        return all;
    }();
    for (WebTransfer* transfer : inFlight) {
        abort(*transfer, "aborted: the application is ending");
    }
    curl_multi_cleanup(multi_);
}

std::shared_ptr<WebTransfer> WebMulti::send(const std::shared_ptr<WebMulti>& multi, WebRequest request,
                                            CancellationToken token)
{
    std::shared_ptr<WebTransfer> transfer(new WebTransfer(std::move(request), std::move(token), multi));
    multi->sent_.push_back(transfer.get());
    return transfer;
}

void WebMulti::step()
{
    // Empties sent_ first; start then either adds the transfer to running_ or completes it at
    // once.
    const std::vector<WebTransfer*> starting = std::exchange(sent_, {});
    for (WebTransfer* transfer : starting) {
        start(*transfer);
    }
    // Also a copy, since detach erases from running_ inside the loop.
    const std::vector<WebTransfer*> running = running_;
    for (WebTransfer* transfer : running) {
        if (transfer->curl_->limitReached()) {
            detach(*transfer);
            complete(*transfer);
        }
    }
    if (running_.empty()) {
        return;
    }
    int active = 0;
    curl_multi_perform(multi_, &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg == CURLMSG_DONE) {
            // Handle and code are copied out before finished runs, because
            // curl_multi_remove_handle invalidates the message.
            void* handle = message->easy_handle;
            const int code = message->data.result;
            const auto found =
                std::find_if(running_.begin(), running_.end(),
                             [handle](WebTransfer* transfer) { return transfer->curl_->handle() == handle; });
            if (found != running_.end()) {
                finished(**found, handle, code);
            }
        }
    }
}

void WebMulti::start(WebTransfer& transfer)
{
    // A true result ends the transfer here, before curl sees its handle, so it never enters
    // running_.
    if (transfer.curl_->prepare()) {
        complete(transfer);
        return;
    }
    if (curl_multi_add_handle(multi_, transfer.curl_->handle()) != CURLM_OK) {
        transfer.curl_->fail("failed: the request could not be started");
        complete(transfer);
        return;
    }
    running_.push_back(&transfer);
}

void WebMulti::finished(WebTransfer& transfer, void* handle, int curlCode)
{
    // An easy handle must leave the multi handle before it can run again; adding it back starts
    // the next hop. The transfer stays in running_ meanwhile, so a followed redirect does not
    // change inFlight.
    curl_multi_remove_handle(multi_, handle);
    if (transfer.curl_->finishHop(curlCode) == CurlTransfer::Step::Follow) {
        curl_multi_add_handle(multi_, handle);
        return;
    }
    std::erase(running_, &transfer);
    complete(transfer);
}

void WebMulti::abort(WebTransfer& transfer, const std::string& reason)
{
    detach(transfer);
    transfer.curl_->abort(reason);
    complete(transfer);
}

void WebMulti::forget(WebTransfer& transfer)
{
    detach(transfer);
}

void WebMulti::detach(WebTransfer& transfer)
{
    std::erase(sent_, &transfer);
    // Only a running transfer has its handle in the multi handle; a sent one just leaves its list.
    if (std::find(running_.begin(), running_.end(), &transfer) != running_.end()) {
        std::erase(running_, &transfer);
        curl_multi_remove_handle(multi_, transfer.curl_->handle());
    }
}

void WebMulti::complete(WebTransfer& transfer)
{
    // done() reads response_, so it turns true here, ahead of the task.
    transfer.response_ = transfer.curl_->response();
    // Awaiters go on in this frame's tasks phase, never inside the platform
    // phase that is still walking the transfers. Work the scheduler drops
    // unrun at the end of the runtime takes the last copy of the source with
    // it, which ends the task cancelled.
    const bool cancelled =
        transfer.response_.result == WebResult::ConnectionError && transfer.token_.isCancellationRequested();
    // The lambda owns the completion source and its own copy of the response, so the transfer may
    // be destroyed before it runs.
    tasks_.post(
        [source = std::move(transfer.completion_), response = transfer.response_, cancelled]() mutable {
            if (cancelled) {
                source.trySetCancelled();
            } else {
                source.trySetResult(std::move(response));
            }
        });
}

} // namespace engine::detail

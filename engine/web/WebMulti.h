#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/web/WebRequest.h"

namespace engine {
class TaskScheduler;
class WebTransfer;
} // namespace engine

namespace engine::detail {

// The client's curl multi handle and its transfers: sent ones wait for the
// next platform phase to start, running ones move on in each. Main thread.
// Transfers know it weakly, so a handle that outlives the client is inert.
class WebMulti {
public:
    explicit WebMulti(TaskScheduler& tasks);
    WebMulti(const WebMulti&) = delete;
    WebMulti& operator=(const WebMulti&) = delete;
    // Aborts every transfer still in flight.
    ~WebMulti();

    static std::shared_ptr<WebTransfer> send(const std::shared_ptr<WebMulti>& multi, WebRequest request,
                                             CancellationToken token);
    // One platform phase: starts the sent, checks limits, moves the running
    // on, ends the finished.
    void step();

    // A transfer's own dispose: ends it now as aborted.
    void abort(WebTransfer& transfer, const std::string& reason);
    // A transfer's destructor: takes it out without a word.
    void forget(WebTransfer& transfer);

    std::size_t inFlight() const { return sent_.size() + running_.size(); }

private:
    void start(WebTransfer& transfer);
    void finished(WebTransfer& transfer, void* handle, int curlCode);
    void complete(WebTransfer& transfer);
    void detach(WebTransfer& transfer);

    TaskScheduler& tasks_;
    void* multi_ = nullptr;
    std::vector<WebTransfer*> sent_;
    std::vector<WebTransfer*> running_;
};

} // namespace engine::detail

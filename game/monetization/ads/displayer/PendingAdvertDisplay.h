#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

// One awaited advert display: its answer, settled once (a late notice, a
// second one or one after the time-out changes nothing), and its time-out
// in real time, which an advert that has opened cancels.
class PendingAdvertDisplay {
public:
    // The mediation service's limit on an advert that never opens.
    static constexpr int kTimeoutMilliseconds = 10000;

    bool IsPending() const { return !result_.isCompleted(); }
    // False when the answer was already settled.
    bool Settle(bool answer) { return result_.trySetResult(answer); }
    engine::Task<bool> Answer() const { return result_.task(); }

    // Calls `onTimeout` after the limit, waited in two steps of real time,
    // unless the time-out is cancelled first.
    void StartTimeout(std::function<void()> onTimeout);
    // False when it was already cancelled.
    bool CancelTimeout();

private:
    engine::CompletionSource<bool> result_;
    engine::CancellationSource timeout_;
};

#pragma once

#include <optional>

#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

// One pending wait of a cutscene listener: a new wait replaces the last,
// and only its signal (or the listener going) completes it.
class CutsceneSignalWait {
public:
    engine::Task<bool> Wait();
    // Completes the pending wait with `result`; nothing when none is pending.
    void Complete(bool result);
    bool pending() const { return tcs_ && !tcs_->isCompleted(); }
    // Cancels the cancellation source when it is not cancelled yet.
    void CancelListener();

private:
    std::optional<engine::CompletionSource<bool>> tcs_;
    std::optional<engine::CancellationSource> cts_;
};

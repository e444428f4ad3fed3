/*
 * Wait makes both sources anew, so a signal that came before it is not remembered; only a later
 * Complete counts.
 */
#include "game/monetization/cutscenes/CutsceneSignalWait.h"

engine::Task<bool> CutsceneSignalWait::Wait()
{
    cts_.emplace();
    tcs_.emplace();
    return tcs_->task();
}

void CutsceneSignalWait::Complete(bool result)
{
    if (pending()) {
        tcs_->trySetResult(result);
    }
}

void CutsceneSignalWait::CancelListener()
{
    if (cts_ && !cts_->isCancellationRequested()) {
        cts_->cancel();
    }
}

/*
 * Arms and cancels the time-out of an awaited display; CancelTimeout checks the source first, so
 * only the first call on it returns true.
 */
#include "game/monetization/ads/displayer/PendingAdvertDisplay.h"

#include "game/foundation/utils/time/TaskDelay.h"

void PendingAdvertDisplay::StartTimeout(std::function<void()> onTimeout)
{
    TaskDelay::DelayCall(std::move(onTimeout), kTimeoutMilliseconds, timeout_.token(), 2).forget();
}

bool PendingAdvertDisplay::CancelTimeout()
{
    if (timeout_.isCancellationRequested()) {
        return false;
    }
    timeout_.cancel();
    return true;
}

/*
 * Splits a delay into awaitQty equal waits in unscaled time, then runs the action. A cancel during
 * a wait throws out of the coroutine, so the action is not reached.
 */
#include "game/foundation/utils/time/TaskDelay.h"

#include "engine/tasks/Waits.h"

engine::Task<void> TaskDelay::DelayCall(std::function<void()> action, int delayMilliseconds,
                                        engine::CancellationToken cancellationToken, int awaitQty)
{
    for (int i = 0; i < awaitQty; ++i) {
        // Whole milliseconds only: 1000 over 3 waits gives 333 each, 999 in all. With awaitQty at
        // zero or below the loop is skipped, so nothing is divided by zero and the action follows
        // at once.
        const double slice = static_cast<double>(delayMilliseconds / awaitQty) / 1000.0;
        co_await engine::delay(slice, engine::Clock::Unscaled, cancellationToken, engine::OnCancel::Throw);
    }
    if (!cancellationToken.isCancellationRequested() && action) {
        action();
    }
}

#pragma once

#include <functional>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

// Calls after a wait in real time (advert time-outs run while the game is
// paused).
class TaskDelay {
public:
    // Waits `delayMilliseconds` in `awaitQty` slices of
    // delayMilliseconds / awaitQty ms each (integer division; a slice of
    // zero or less waits for the next frame), then calls `action` unless
    // the token was cancelled. A cancel during a slice ends the task
    // cancelled at the next check, without the call.
    static engine::Task<void> DelayCall(std::function<void()> action, int delayMilliseconds,
                                        engine::CancellationToken cancellationToken, int awaitQty);
};

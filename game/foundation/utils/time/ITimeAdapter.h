#pragma once

#include <chrono>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

// Awaitable waits in the game's own (scaled) time: they stand still while
// the game is paused and always resume on the main thread, checked once per
// frame.
class ITimeAdapter {
public:
    virtual ~ITimeAdapter() = default;

    virtual engine::Task<void> Delay(int milliseconds) = 0;
    virtual engine::Task<void> Delay(std::chrono::duration<double> time) = 0;
    // A cancel ends the wait at the next check, cancelled: the awaiter gets
    // engine::OperationCancelled.
    virtual engine::Task<void> Delay(int milliseconds, engine::CancellationToken ct) = 0;
    // A cancel ends the wait at the next check, normally: no cancellation
    // reaches the awaiter.
    virtual engine::Task<void> Delay(std::chrono::duration<double> time, engine::CancellationToken ct) = 0;
    // Ends at the end of the current frame, after it has been drawn.
    virtual engine::Task<void> Yield() = 0;
};

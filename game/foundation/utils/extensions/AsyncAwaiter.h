#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

// Awaiting things that are not tasks.
class AsyncAwaiter {
public:
    // Ends when `tcs` ends, or, through it, when `ct` is cancelled (the
    // cancel completes `tcs` with true if it is still pending). Ends at once
    // when `ct` already is. A failure set on `tcs` reaches the caller.
    static engine::Task<void> AwaitTask(engine::CompletionSource<bool> tcs, engine::CancellationToken ct);
};

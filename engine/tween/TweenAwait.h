#pragma once

#include "engine/core/Routine.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace wait {

// A routine waiting for a tween: resumes at the routine check after the
// tween completes or is killed (at the next check when it has already).
Awaiter tween(const Tween& awaited);

} // namespace wait

// A task that ends when the tween completes or is killed, resuming inside
// that advance or kill. Cancelling `token` kills the tween where it stands
// (on another thread, the kill waits for the next tasks phase); the task
// then ends normally, never cancelled. A token already cancelled, or a tween
// already ended, ends it at once and leaves the tween alone.
Task<void> untilEnded(Tween tween, CancellationToken token = {});

} // namespace engine

#pragma once

#include "engine/base/Time.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/PollResult.h"
#include "engine/tasks/Task.h"

#include <functional>

namespace engine {

// Frame-driven waits. Each is checked once per frame in the tasks phase,
// first in the frame after the one it was made in, so none ever ends inside
// its call and a loop of them cannot spin within a frame. They need the
// calling thread's TaskScheduler: without one (on a worker inside
// runOnWorkerBlocking, or with no frame loop) they throw std::logic_error.

// What a cancelled delay does at the check that sees the cancel.
enum class OnCancel {
    Throw,    // ends cancelled: the awaiter gets OperationCancelled
    Complete, // ends normally, early
};

// Ends at the first check with elapsed time on `clock` >= `seconds`
// (<= 0: the next frame's check). The token is read at the same check,
// before the time: a cancel is seen at the next check, never inside cancel().
Task<void> delay(double seconds, Clock clock = Clock::Scaled, CancellationToken token = {},
                 OnCancel onCancel = OnCancel::Throw);

// Ends at the next frame's check.
Task<void> nextFrame();

// Resumes in the end-of-frame phase of this frame; made during that phase,
// in the next frame's.
Task<void> yieldEndOfFrame();

// Ends at the first check at which `condition` holds (even if it holds now).
Task<void> waitUntil(std::function<bool()> condition);

// The hook for custom wait objects: `poll` is called at each check and says
// whether the wait goes on, ends, or ends cancelled; an exception it throws
// becomes the task's failure. It is first called in the next frame, so a
// caller that may already be done checks that before awaiting.
Task<void> pollEachFrame(std::function<PollResult()> poll);

} // namespace engine

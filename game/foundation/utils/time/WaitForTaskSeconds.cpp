/*
 * Measures a wait on the frame loop's game clock: the constructor notes the start, keepWaiting
 * compares, and awaitEnd polls that each frame.
 */
#include "game/foundation/utils/time/WaitForTaskSeconds.h"

#include <stdexcept>

#include "engine/base/Time.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"

namespace {

const engine::Time& frameClock()
{
    if (engine::TaskScheduler* scheduler = engine::TaskScheduler::current()) {
        return scheduler->time();
    }
    throw std::logic_error(
        "WaitForTaskSeconds counts game time, which only the main thread's frame loop has");
}

} // namespace

WaitForTaskSeconds::WaitForTaskSeconds(float seconds_, engine::CancellationToken ct_)
    : ct(std::move(ct_)), seconds(seconds_), time_(&frameClock())
{
    startTime = static_cast<float>(time_->time());
}

bool WaitForTaskSeconds::keepWaiting() const
{
    // A wait of zero or less is over at the first check. Cancelling also just ends the wait, so
    // the caller must look at the token itself.
    return static_cast<float>(time_->time()) - startTime < seconds && !ct.isCancellationRequested();
}

engine::Task<void> WaitForTaskSeconds::awaitEnd() const
{
    // The poll holds its own copy, so the task may outlive this object.
    return engine::pollEachFrame([wait = *this] {
        return wait.keepWaiting() ? engine::PollResult::Pending : engine::PollResult::Ready;
    });
}

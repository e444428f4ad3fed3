/*
 * Builds the frame-driven waits as small tasks. Each public function finds the calling thread's
 * scheduler, then frameWait suspends on a FrameWait that hands its coroutine to that scheduler.
 * The scheduler later resumes it, and await_resume turns the stored outcome into a normal end or
 * an exception, which the task passes to its awaiter. The public functions are not coroutines
 * themselves, so a missing scheduler or an empty callback throws at the call and not through the
 * returned Task.
 */
#include "engine/tasks/Waits.h"

#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/ResumeQueue.h"
#include "engine/tasks/TaskScheduler.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace detail {

// The awaiter of every per-frame and end-of-frame wait; the scheduler owns
// the suspended coroutine and writes the outcome here before resuming it.
class FrameWait {
public:
    FrameWait(TaskScheduler& scheduler, std::function<PollResult()> check)
        : scheduler_(scheduler), check_(std::move(check))
    {
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine)
    {
        if (check_) {
            // The awaiter lives in the suspended coroutine's frame, so both pointers stay valid
            // until that frame resumes or is destroyed.
            scheduler_.addPoll(std::move(check_), coroutine, &result_, &error_);
        } else {
            scheduler_.addEndOfFrame(coroutine);
        }
    }
    void await_resume() const
    {
        if (error_) {
            std::rethrow_exception(error_);
        }
        if (result_ == PollResult::Cancelled) {
            throw OperationCancelled();
        }
    }

private:
    TaskScheduler& scheduler_;
    std::function<PollResult()> check_;
    // End-of-frame waits get no result written, so this starting value is what lets them end
    // normally.
    PollResult result_ = PollResult::Ready;
    std::exception_ptr error_;
};

} // namespace detail

namespace {

TaskScheduler& requireScheduler(const char* wait)
{
    if (TaskScheduler* scheduler = TaskScheduler::current()) {
        return *scheduler;
    }
    const auto queue = detail::ResumeQueue::current();
    if (queue && queue->kind() == detail::ResumeQueue::Kind::Worker) {
        throw std::logic_error(std::string(wait) +
                               " is not available on a worker: frame-driven waits need the main thread's "
                               "frame loop, which runOnWorkerBlocking is blocking");
    }
    throw std::logic_error(std::string(wait) +
                           " needs a TaskScheduler on the calling thread (the frame loop's)");
}

// An empty check marks an end-of-frame wait.
Task<void> frameWait(TaskScheduler& scheduler, std::function<PollResult()> check)
{
    co_await detail::FrameWait(scheduler, std::move(check));
}

} // namespace

Task<void> delay(double seconds, Clock clock, CancellationToken token, OnCancel onCancel)
{
    TaskScheduler& scheduler = requireScheduler("delay");
    const Time& time = scheduler.time();
    const double start = time.now(clock);
    // Cancellation is tested before the time, so it wins when both hold in one frame. With start
    // 10 and 0.5 seconds, the wait is pending at 10.25 and ready at 10.5; zero or negative seconds
    // still wait for the first check in a later frame.
    return frameWait(scheduler, [&time, start, seconds, clock, token = std::move(token), onCancel] {
        if (token.isCancellationRequested()) {
            return onCancel == OnCancel::Throw ? PollResult::Cancelled : PollResult::Ready;
        }
        return time.now(clock) - start >= seconds ? PollResult::Ready : PollResult::Pending;
    });
}

Task<void> nextFrame()
{
    return frameWait(requireScheduler("nextFrame"), [] { return PollResult::Ready; });
}

Task<void> yieldEndOfFrame()
{
    return frameWait(requireScheduler("yieldEndOfFrame"), {});
}

Task<void> waitUntil(std::function<bool()> condition)
{
    // Tested here because the lambda below is never empty and would hide a missing condition until
    // its first check.
    if (!condition) {
        throw std::invalid_argument("waitUntil needs a condition");
    }
    return frameWait(requireScheduler("waitUntil"), [condition = std::move(condition)] {
        return condition() ? PollResult::Ready : PollResult::Pending;
    });
}

Task<void> pollEachFrame(std::function<PollResult()> poll)
{
    // An empty function passed on would be taken for an end-of-frame wait and end without polling
    // anything.
    if (!poll) {
        throw std::invalid_argument("pollEachFrame needs a poll function");
    }
    return frameWait(requireScheduler("pollEachFrame"), std::move(poll));
}

} // namespace engine

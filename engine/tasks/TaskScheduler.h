#pragma once

#include "engine/base/Time.h"
#include "engine/tasks/OwnedCoroutine.h"
#include "engine/tasks/PollResult.h"
#include "engine/tasks/ResumeQueue.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

namespace detail {
class FrameWait;
} // namespace detail

// Drives the tasks of the thread that runs the frame loop: continuations
// posted from other threads, per-frame waits (delays, next frame, conditions,
// custom waits) and end-of-frame waits.
//
// A scheduler is the current one of the thread that constructs it, from its
// constructor to its destructor; one thread has at most one. Destroying it
// ends every task still suspended on it: their frames are freed (locals
// cleaned up), nothing of them runs any more, and their awaiters end the
// same way. Construct and destroy it on the same thread.
class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time);
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // The calling thread's scheduler; null on a thread that has none (a
    // worker, or before the frame loop exists).
    static TaskScheduler* current();

    // Frame loop side. Tasks phase: first the work posted before the phase
    // began, in posting order, then each per-frame wait added in an earlier
    // frame, in the order added. What either adds waits for the next frame.
    void runTasksPhase();
    // End of frame: the end-of-frame waits made before this call.
    void runEndOfFrame();

    // Any thread: `work` runs in the next tasks phase, in posting order; an
    // exception it throws is logged. Work still pending when the scheduler
    // is destroyed is dropped unrun.
    void post(std::function<void()> work);
    bool isMainThread() const { return std::this_thread::get_id() == thread_; }

    const Time& time() const { return time_; }
    // Tasks suspended on per-frame and end-of-frame waits.
    std::size_t waitingCount() const { return polls_.size() + endOfFrame_.size(); }

private:
    friend class detail::FrameWait;

    struct Poll {
        std::function<PollResult()> check;
        detail::OwnedCoroutine coroutine;
        PollResult* result = nullptr;
        std::exception_ptr* error = nullptr;
        std::int64_t frame = 0;
    };

    // For the awaiters of the wait functions: the scheduler owns the
    // suspended coroutine until it resumes it.
    void addPoll(std::function<PollResult()> check, std::coroutine_handle<> coroutine, PollResult* result,
                 std::exception_ptr* error);
    void addEndOfFrame(std::coroutine_handle<> coroutine);
    void runPolls();

    const Time& time_;
    const std::thread::id thread_;
    std::shared_ptr<detail::ResumeQueue> queue_;
    std::shared_ptr<detail::ResumeQueue> previousQueue_;
    std::vector<Poll> polls_;
    std::vector<detail::OwnedCoroutine> endOfFrame_;
};

} // namespace engine

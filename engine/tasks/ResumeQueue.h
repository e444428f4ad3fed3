#pragma once

#include "engine/tasks/OwnedCoroutine.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine::detail {

// The work one thread runs for the tasks that resume on it: the main thread
// in its tasks phase, or a worker inside runOnWorkerBlocking. Any thread may
// post; the owning thread runs the work in posting order.
class ResumeQueue {
public:
    enum class Kind { MainThread, Worker };

    explicit ResumeQueue(Kind kind);
    ResumeQueue(const ResumeQueue&) = delete;
    ResumeQueue& operator=(const ResumeQueue&) = delete;
    ~ResumeQueue();

    Kind kind() const { return kind_; }
    bool runsOnThisThread() const { return std::this_thread::get_id() == thread_; }

    // Once closed, posting drops the work (a coroutine is destroyed).
    void post(std::function<void()> work);
    void post(OwnedCoroutine coroutine);

    // Runs what was posted before the call; what it posts waits for the next
    // run, so posting in a loop cannot spin inside one run.
    void runPosted();
    // Worker side: sleeps until something was posted.
    void waitForWork();
    // Drops the pending work and refuses more.
    void close();
    std::size_t pendingCount() const;

    // The queue of the calling thread, or null on a thread that runs none.
    static std::shared_ptr<ResumeQueue> current();
    // Makes `queue` the calling thread's queue; returns the one it replaces.
    static std::shared_ptr<ResumeQueue> install(std::shared_ptr<ResumeQueue> queue);

private:
    struct Item {
        std::function<void()> work;
        OwnedCoroutine coroutine;
    };
    void push(Item item);

    const Kind kind_;
    const std::thread::id thread_;
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Item> items_;
    bool closed_ = false;
};

} // namespace engine::detail

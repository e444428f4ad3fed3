#include "engine/tasks/Worker.h"

#include "engine/tasks/ResumeQueue.h"

#include <exception>
#include <thread>

namespace engine::detail {

namespace {

// Wakes the worker's queue when the task ends on some other thread: the
// resumption of this watcher is posted to the worker.
Task<void> watch(std::shared_ptr<TaskStateBase> state)
{
    co_await SettledAwaiter{std::move(state)};
}

} // namespace

void runOnFreshWorker(const std::function<void()>& body)
{
    std::exception_ptr failure;
    std::thread worker([&] {
        auto queue = std::make_shared<ResumeQueue>(ResumeQueue::Kind::Worker);
        ResumeQueue::install(queue);
        try {
            body();
        } catch (...) {
            failure = std::current_exception();
        }
        // What is still posted belongs to tasks that outlived the work; they
        // end here, on the thread they were suspended on.
        queue->close();
        ResumeQueue::install(nullptr);
    });
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void runWorkerUntilEnded(const std::shared_ptr<TaskStateBase>& state)
{
    const auto queue = ResumeQueue::current();
    Task<void> watcher = watch(state);
    while (!watcher.done()) {
        queue->waitForWork();
        queue->runPosted();
    }
}

} // namespace engine::detail

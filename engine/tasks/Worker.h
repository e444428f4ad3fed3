#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

template <typename T>
struct IsTask : std::false_type {
};
template <typename T>
struct IsTask<Task<T>> : std::true_type {
};

template <typename R>
struct WorkerResult {
    using type = R;
};
template <typename T>
struct WorkerResult<Task<T>> {
    using type = T;
};

// Runs `body` on a fresh thread that has a worker queue and no scheduler,
// blocking the caller; rethrows what `body` threw.
void runOnFreshWorker(const std::function<void()>& body);
// On that worker: runs the continuations posted to it until `state` ends.
void runWorkerUntilEnded(const std::shared_ptr<TaskStateBase>& state);

} // namespace detail

// Runs `work` on a fresh worker thread and blocks the caller, the main thread
// included, until it ends; gives back what it returns or rethrows what it
// throws. For work that never needs the main thread, which the block holds:
// there is no scheduler on the worker, so frame-driven waits (delay,
// nextFrame, waitUntil, ...) throw std::logic_error there instead of
// deadlocking.
//
// When `work` returns a Task<T>, the worker runs that task's continuations
// until it ends and the call gives its T (or rethrows its failure or
// OperationCancelled).
template <typename Work>
typename detail::WorkerResult<std::invoke_result_t<Work&>>::type runOnWorkerBlocking(Work work)
{
    using R = std::invoke_result_t<Work&>;
    if constexpr (detail::IsTask<R>::value) {
        R task;
        detail::runOnFreshWorker([&] {
            task = work();
            if (task.valid()) {
                detail::runWorkerUntilEnded(detail::TaskAccess::base(task));
            }
        });
        return task.result();
    } else if constexpr (std::is_void_v<R>) {
        detail::runOnFreshWorker([&] { work(); });
    } else {
        std::optional<R> value;
        detail::runOnFreshWorker([&] { value.emplace(work()); });
        return std::move(*value);
    }
}

} // namespace engine

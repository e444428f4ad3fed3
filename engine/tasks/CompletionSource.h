#pragma once

#include "engine/tasks/Task.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

namespace detail {

// Shared by the copies of one CompletionSource. When the last copy goes while
// the task is still pending, the task ends cancelled, so its awaiters are
// not left waiting for ever.
template <typename T>
struct CompletionCore {
    CompletionCore() : state(std::make_shared<TaskState<T>>()) {}
    CompletionCore(const CompletionCore&) = delete;
    CompletionCore& operator=(const CompletionCore&) = delete;
    ~CompletionCore() { state->abandon(); }

    std::shared_ptr<TaskState<T>> state;
};

template <typename T>
class CompletionSourceBase {
public:
    Task<T> task() const { return Task<T>(core_->state); }
    bool isCompleted() const { return core_->state->done(); }

    // An OperationCancelled error ends the task cancelled, like setCancelled.
    void setException(std::exception_ptr error) { require(trySetException(std::move(error))); }
    void setCancelled() { require(trySetCancelled()); }
    bool trySetException(std::exception_ptr error)
    {
        if (!error) {
            throw std::invalid_argument("CompletionSource::setException needs an exception");
        }
        return core_->state->tryFail(std::move(error));
    }
    bool trySetCancelled() { return core_->state->tryCancel(); }

protected:
    CompletionSourceBase() : core_(std::make_shared<CompletionCore<T>>()) {}

    static void require(bool completed)
    {
        if (!completed) {
            throw std::logic_error("CompletionSource is already completed");
        }
    }

    std::shared_ptr<CompletionCore<T>> core_;
};

} // namespace detail

// The producing side of a Task completed by hand (a callback, a worker, a
// platform back end). Any thread may complete it; awaiters resume on their
// own thread, the main thread's in its next tasks phase when the completion
// happens elsewhere. The first completion wins: set... throws
// std::logic_error afterwards, trySet... returns false. Copies share one task.
template <typename T = void>
class CompletionSource : public detail::CompletionSourceBase<T> {
public:
    CompletionSource() = default;

    void setResult(T value) { this->require(trySetResult(std::move(value))); }
    bool trySetResult(T value) { return this->core_->state->trySucceed(std::move(value)); }
};

template <>
class CompletionSource<void> : public detail::CompletionSourceBase<void> {
public:
    CompletionSource() = default;

    void setResult() { require(trySetResult()); }
    bool trySetResult() { return core_->state->trySucceed(); }
};

} // namespace engine

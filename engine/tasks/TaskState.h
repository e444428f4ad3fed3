#pragma once

#include "engine/tasks/OwnedCoroutine.h"
#include "engine/tasks/ResumeQueue.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine::detail {

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

// The shared outcome of one task: written once by its producer (the
// coroutine's promise or a CompletionSource), read by every Task handle and
// awaiter. Thread-safe; continuations resume on the thread they awaited on.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // A failure nobody observed is logged here, when the last handle goes.
    virtual ~TaskStateBase();

    TaskStatus status() const;
    bool done() const { return status() != TaskStatus::Pending; }

    // Awaiter side. Registers `coroutine` to resume when the task ends, on
    // the calling thread's queue; false (nothing registered) when it has
    // already ended, so the awaiter goes on at once.
    bool addContinuation(std::coroutine_handle<> coroutine);
    // Rethrows the failure (marking it observed) or OperationCancelled.
    void rethrowIfUnsuccessful();

    // Producer side; false when the task had already ended. An
    // OperationCancelled error ends the task cancelled, any other failed.
    bool tryFail(std::exception_ptr error);
    bool tryCancel();
    // The producer is gone while the task is pending: it ends cancelled and
    // its awaiters resume later, never inside the destructor that got here.
    void abandon();

protected:
    // Ends the task; `store` runs under the lock (it keeps the value).
    template <typename Store>
    bool finish(TaskStatus status, std::exception_ptr error, Store&& store);

private:
    struct Continuation {
        OwnedCoroutine coroutine;
        std::shared_ptr<ResumeQueue> queue;
    };
    bool finishWith(TaskStatus status, std::exception_ptr error);
    static void resumeAll(std::vector<Continuation> continuations, bool inlineAllowed);

    mutable std::mutex mutex_;
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    bool observed_ = false;
    std::vector<Continuation> continuations_;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    bool trySucceed(T value)
    {
        return finish(TaskStatus::Succeeded, nullptr, [&] { value_.emplace(std::move(value)); });
    }
    // Valid once the task succeeded; it is never written again.
    T& value() { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool trySucceed()
    {
        return finish(TaskStatus::Succeeded, nullptr, [] {});
    }
};

// Awaits the end of a task in any outcome without taking its result (whenAll,
// whenAny and the worker use it to wait first and inspect after). Not an
// aggregate on purpose: GCC 12 destroys an aggregate temporary inside a
// co_await expression twice.
class SettledAwaiter {
public:
    explicit SettledAwaiter(std::shared_ptr<TaskStateBase> state) : state_(std::move(state)) {}

    bool await_ready() const { return state_->done(); }
    bool await_suspend(std::coroutine_handle<> coroutine) { return state_->addContinuation(coroutine); }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<TaskStateBase> state_;
};

template <typename Store>
bool TaskStateBase::finish(TaskStatus status, std::exception_ptr error, Store&& store)
{
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(mutex_);
        if (status_ != TaskStatus::Pending) {
            return false;
        }
        store();
        status_ = status;
        error_ = std::move(error);
        continuations.swap(continuations_);
    }
    resumeAll(std::move(continuations), true);
    return true;
}

} // namespace engine::detail

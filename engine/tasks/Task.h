#pragma once

#include "engine/tasks/TaskState.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
template <typename T>
class TaskPromise;
struct TaskAccess;
template <typename T>
class CompletionSourceBase;
} // namespace detail

// An asynchronous operation and its outcome: succeeded (with a T), failed
// (with an exception) or cancelled.
//
// A coroutine returning Task starts at once: its body runs inside the call
// up to its first suspension. Awaiting an ended task goes on synchronously;
// otherwise the awaiter resumes when the work ends, inside the completing call
// when that runs on the awaiter's thread (the main thread), else in that
// thread's next tasks phase. Failures and OperationCancelled reach the
// awaiter.
//
// A Task is a shared handle: copies refer to one operation, each may be
// awaited. Dropping every handle (forget() says so on purpose) does not stop
// the work; a failure nobody observed is then logged as
// "Unobserved task failure: ...", a cancellation is not. Discarding a
// returned Task without forget() is warned about ([[nodiscard]]), which the
// build turns into an error.
//
// Compiler note: GCC 12 destroys an aggregate temporary made inside a
// co_await expression twice (`co_await load(Request{...})`); build such an
// argument into a named local first.
template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    // An empty handle, referring to no operation; awaiting it throws.
    Task() = default;

    bool valid() const { return state_ != nullptr; }
    bool done() const { return status() != detail::TaskStatus::Pending; }
    bool succeeded() const { return status() == detail::TaskStatus::Succeeded; }
    bool failed() const { return status() == detail::TaskStatus::Failed; }
    bool cancelled() const { return status() == detail::TaskStatus::Cancelled; }

    // The outcome of an ended task, read without awaiting: the value, or the
    // failure or OperationCancelled rethrown. std::logic_error while pending.
    T result() const;

    // Lets the operation run on unobserved; this handle becomes empty.
    void forget() { state_.reset(); }

    // `co_await task` copies the value; `co_await std::move(task)` (and a
    // temporary) moves it out, which also serves move-only values.
    auto operator co_await() const&;
    auto operator co_await() &&;

private:
    friend class detail::TaskPromise<T>;
    friend struct detail::TaskAccess;
    friend class detail::CompletionSourceBase<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    detail::TaskStatus status() const;
    const std::shared_ptr<detail::TaskState<T>>& requireState(const char* operation) const;

    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

// For the engine's own combinators, which look at a task's shared state.
struct TaskAccess {
    template <typename T>
    static const std::shared_ptr<TaskState<T>>& state(const Task<T>& task)
    {
        return task.state_;
    }
    template <typename T>
    static std::shared_ptr<TaskStateBase> base(const Task<T>& task)
    {
        return task.state_;
    }
};

class TaskPromiseBase;

template <typename T, bool Move>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool await_ready() const { return state_->done(); }
    // The task takes charge of the suspended frame until it resumes it (and
    // frees it if it never can), so no other owner may destroy that frame in
    // the meantime: only Task coroutines await tasks. A routine waits on a
    // task by checking done() in its own phase.
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine)
    {
        static_assert(std::is_base_of_v<TaskPromiseBase, Promise>,
                      "only a Task coroutine may co_await a Task; other coroutines poll Task::done()");
        return state_->addContinuation(coroutine);
    }
    T await_resume()
    {
        state_->rethrowIfUnsuccessful();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (Move) {
            return std::move(state_->value());
        } else {
            return state_->value();
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

// The last step of every task body: the frame is freed first, then the
// outcome is published, so awaiters that go on inside the publishing call
// run with the finished frame already gone.
template <typename Promise>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> self) noexcept { Promise::finish(self); }
    void await_resume() const noexcept {}
};

class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

protected:
    std::exception_ptr error_;
};

template <typename T>
class TaskPromise : public TaskPromiseBase {
public:
    TaskPromise() : state_(std::make_shared<TaskState<T>>()) {}
    TaskPromise(const TaskPromise&) = delete;
    TaskPromise& operator=(const TaskPromise&) = delete;
    // Reached with a state only when the frame is destroyed while suspended
    // (its wait was dropped): the task ends cancelled.
    ~TaskPromise()
    {
        if (state_) {
            state_->abandon();
        }
    }

    Task<T> get_return_object() { return Task<T>(state_); }
    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_value(T value) { value_.emplace(std::move(value)); }

    static void finish(std::coroutine_handle<TaskPromise> self) noexcept
    {
        TaskPromise& promise = self.promise();
        std::shared_ptr<TaskState<T>> state = std::move(promise.state_);
        if (std::exception_ptr error = std::move(promise.error_)) {
            self.destroy();
            state->tryFail(std::move(error));
            return;
        }
        T value = std::move(*promise.value_);
        self.destroy();
        state->trySucceed(std::move(value));
    }

private:
    std::shared_ptr<TaskState<T>> state_;
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    TaskPromise() : state_(std::make_shared<TaskState<void>>()) {}
    TaskPromise(const TaskPromise&) = delete;
    TaskPromise& operator=(const TaskPromise&) = delete;
    ~TaskPromise()
    {
        if (state_) {
            state_->abandon();
        }
    }

    Task<void> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}

    static void finish(std::coroutine_handle<TaskPromise> self) noexcept
    {
        TaskPromise& promise = self.promise();
        std::shared_ptr<TaskState<void>> state = std::move(promise.state_);
        std::exception_ptr error = std::move(promise.error_);
        self.destroy();
        if (error) {
            state->tryFail(std::move(error));
        } else {
            state->trySucceed();
        }
    }

private:
    std::shared_ptr<TaskState<void>> state_;
};

inline Task<void> TaskPromise<void>::get_return_object()
{
    return Task<void>(state_);
}

} // namespace detail

template <typename T>
detail::TaskStatus Task<T>::status() const
{
    return state_ ? state_->status() : detail::TaskStatus::Pending;
}

template <typename T>
const std::shared_ptr<detail::TaskState<T>>& Task<T>::requireState(const char* operation) const
{
    if (!state_) {
        throw std::logic_error(std::string(operation) + " on an empty Task");
    }
    return state_;
}

template <typename T>
T Task<T>::result() const
{
    const auto& state = requireState("Task::result");
    if (!state->done()) {
        throw std::logic_error("Task::result on a task that has not ended");
    }
    state->rethrowIfUnsuccessful();
    if constexpr (!std::is_void_v<T>) {
        return state->value();
    }
}

template <typename T>
auto Task<T>::operator co_await() const&
{
    return detail::TaskAwaiter<T, false>(requireState("co_await"));
}

template <typename T>
auto Task<T>::operator co_await() &&
{
    return detail::TaskAwaiter<T, true>(requireState("co_await"));
}

} // namespace engine

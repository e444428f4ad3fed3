#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Time.h"

namespace engine {

class RoutineScheduler;
struct RoutineRecord;

// What a suspended routine waits for. Every wait but end-of-frame and
// another routine is first checked in the next frame's routine phase; a
// task that ends in a tasks phase also resumes its routines right after it.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Until, EndOfFrame, Routine, Custom, Task };
    Kind kind = Kind::NextFrame;
    Clock clock = Clock::Scaled;
    double duration = 0.0;
    double startedAt = 0.0;
    std::function<bool()> ready; // Until, Custom and Task
    std::uint64_t routineId = 0; // Routine
    // Task: the task was still pending when the current tasks phase began
    // (or when the routine began waiting during it).
    bool pendingInTasksPhase = false;
};

// A routine body: a coroutine run step by step by the frame loop on behalf of
// a component. Create it by calling the coroutine function and hand it to
// Component::startRoutine; the first step runs inside that call.
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::exception_ptr failure;

        Routine get_return_object()
        {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // The scheduler takes the coroutine frame over.
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine body inside a routine runs it on the same host and
    // resumes when it ends.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    Handle handle_;
};

// A running routine, as the game holds it: a value that can be stopped or
// awaited. An ended routine's handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id() const { return id_; }
    bool valid() const { return id_ != 0; }
    bool running() const;

    struct Awaiter {
        std::uint64_t id;
        bool await_ready() const;
        bool await_suspend(Routine::Handle waiting) const;
        void await_resume() const {}
    };
    Awaiter operator co_await() const { return Awaiter{id_}; }

    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

struct Routine::Awaiter {
    Routine body;
    std::uint64_t childId = 0;
    bool await_ready();
    bool await_suspend(Routine::Handle waiting);
    void await_resume() const {}
};

// The waits a routine body can `co_await`.
namespace wait {

struct Awaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
};

Awaiter nextFrame();
Awaiter seconds(double duration);
Awaiter realtime(double duration);
Awaiter secondsOn(double duration, Clock clock);
Awaiter until(std::function<bool()> condition);
Awaiter whileTrue(std::function<bool()> condition);
Awaiter endOfFrame();
// A custom wait object: polled once per frame until it answers true.
Awaiter custom(std::function<bool()> isDone);
// A task's end, as `isDone` tells it: checked like a custom wait, and also
// right after each tasks phase, so that a task ending there resumes its
// routine in that same frame (see TaskBridge.h).
Awaiter taskEnd(std::function<bool()> isDone);

} // namespace wait
} // namespace engine

/*
 * Connects co_await expressions in routine bodies to the frame loop's scheduler. An await that has
 * to suspend takes the routine's record from its promise and either parks it with a RoutineWait or
 * ties it to another routine's id. The builders in the wait namespace just fill in a RoutineWait;
 * nothing is scheduled until the result is awaited.
 */
#include "engine/core/Routine.h"

#include <stdexcept>

#include "engine/core/RoutineScheduler.h"

namespace engine {
namespace {

RoutineScheduler& scheduler()
{
    RoutineScheduler* current = RoutineScheduler::current();
    if (!current) {
        // Thrown from an await_suspend, this surfaces inside the awaiting routine at its co_await.
        throw std::logic_error("a routine wait was used with no frame loop running");
    }
    return *current;
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept
{
    // Without this test, self-assignment would destroy the very frame being kept.
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    // Empty after release() or a move, so a frame handed to the scheduler is not destroyed twice.
    if (handle_) {
        handle_.destroy();
    }
}

Routine::Awaiter Routine::operator co_await() &&
{
    return Awaiter{std::move(*this)};
}

bool Routine::Awaiter::await_ready()
{
    // An empty body counts as already ended, and no child is started.
    return !body.valid();
}

bool Routine::Awaiter::await_suspend(Routine::Handle waiting)
{
    // The child's first step runs here, on the parent's host; a child that
    // ends within it lets the parent go on at once.
    RoutineRecord& parent = *waiting.promise().record;
    RoutineScheduler& routines = scheduler();
    const RoutineHandle child = routines.startChild(parent, std::move(body));
    return routines.awaitRoutine(parent, child.id());
}

bool RoutineHandle::running() const
{
    const RoutineScheduler* current = RoutineScheduler::current();
    return current && current->running(*this);
}

bool RoutineHandle::Awaiter::await_ready() const
{
    const RoutineScheduler* current = RoutineScheduler::current();
    // With no scheduler the await completes at once, so the throwing lookup in await_suspend is
    // not reached.
    return !current || !current->running(RoutineHandle{id});
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle waiting) const
{
    return scheduler().awaitRoutine(*waiting.promise().record, id);
}

namespace wait {

void Awaiter::await_suspend(Routine::Handle waiting)
{
    // The wait is moved out, so an awaiter serves a single co_await.
    scheduler().suspend(*waiting.promise().record, std::move(wait));
}

Awaiter nextFrame()
{
    return Awaiter{RoutineWait{}};
}

Awaiter secondsOn(double duration, Clock clock)
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Seconds;
    wait.clock = clock;
    wait.duration = duration;
    return Awaiter{std::move(wait)};
}

Awaiter seconds(double duration)
{
    return secondsOn(duration, Clock::Scaled);
}

Awaiter realtime(double duration)
{
    return secondsOn(duration, Clock::Unscaled);
}

Awaiter until(std::function<bool()> condition)
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.ready = std::move(condition);
    return Awaiter{std::move(wait)};
}

Awaiter whileTrue(std::function<bool()> condition)
{
    // A condition that is false from the start still suspends the routine until the first check,
    // as wait::Awaiter never reports ready.
    return until([condition = std::move(condition)] { return !condition(); });
}

Awaiter endOfFrame()
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::EndOfFrame;
    return Awaiter{std::move(wait)};
}

Awaiter custom(std::function<bool()> isDone)
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Custom;
    wait.ready = std::move(isDone);
    return Awaiter{std::move(wait)};
}

Awaiter taskEnd(std::function<bool()> isDone)
{
    // Filled like a custom wait; the kind alone tells the scheduler that tasks phases matter to
    // it.
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Task;
    wait.ready = std::move(isDone);
    return Awaiter{std::move(wait)};
}

} // namespace wait
} // namespace engine

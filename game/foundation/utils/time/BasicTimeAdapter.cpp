/*
 * Builds each delay on a WaitForTaskSeconds, with the time converted to float seconds, and Yield
 * on the engine's end-of-frame wait. Of the overloads with a token, only the millisecond one goes
 * through throwingWhenCancelled.
 */
#include "game/foundation/utils/time/BasicTimeAdapter.h"

#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Waits.h"
#include "game/foundation/utils/time/WaitForTaskSeconds.h"

namespace {

// Dividing as float keeps the fraction: 1500 gives 1.5, where integer division would give 1.
float secondsOf(int milliseconds)
{
    return static_cast<float>(milliseconds) / 1000.0f;
}

float secondsOf(std::chrono::duration<double> time)
{
    return static_cast<float>(time.count());
}

// Takes the wait by value so that it lives in the coroutine's frame; a reference to the caller's
// temporary would dangle once suspended.
engine::Task<void> throwingWhenCancelled(WaitForTaskSeconds wait)
{
    co_await wait.awaitEnd();
    // Read after the wait has ended, so a cancel that arrives just as the time runs out throws
    // too.
    if (wait.ct.isCancellationRequested()) {
        throw engine::OperationCancelled();
    }
}

} // namespace

engine::Task<void> BasicTimeAdapter::Delay(int milliseconds)
{
    return WaitForTaskSeconds(secondsOf(milliseconds)).awaitEnd();
}

engine::Task<void> BasicTimeAdapter::Delay(std::chrono::duration<double> time)
{
    return WaitForTaskSeconds(secondsOf(time)).awaitEnd();
}

engine::Task<void> BasicTimeAdapter::Delay(int milliseconds, engine::CancellationToken ct)
{
    return throwingWhenCancelled(WaitForTaskSeconds(secondsOf(milliseconds), std::move(ct)));
}

engine::Task<void> BasicTimeAdapter::Delay(std::chrono::duration<double> time, engine::CancellationToken ct)
{
    return WaitForTaskSeconds(secondsOf(time), std::move(ct)).awaitEnd();
}

engine::Task<void> BasicTimeAdapter::Yield()
{
    return engine::yieldEndOfFrame();
}

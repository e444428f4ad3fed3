/*
 * Keeps a process-wide internet answer up to date and raises an event when a check changes it.
 * Starting the component hands its authored timings to InternetConnectionCheckerTool and may
 * launch a loop that checks, waits and checks again. The blocking and awaited calls run their own
 * forced checks beside that loop. These paths compare the tool's cached value before and after, so
 * a cancelled check, which records nothing, is not itself announced as a change.
 */
#include "game/foundation/utils/connectivity/NetworkConnectivityChecker.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Worker.h"
#include "game/foundation/utils/connectivity/InternetConnectionCheckerTool.h"

void NetworkConnectivityChecker::describe(engine::TypeBuilder<NetworkConnectivityChecker>& type)
{
    type.field("startAutomaticCheckOnStart", &NetworkConnectivityChecker::startAutomaticCheckOnStart)
        .field("timeOut", &NetworkConnectivityChecker::timeOut)
        .field("timeBetweenPositiveChecks", &NetworkConnectivityChecker::timeBetweenPositiveChecks)
        .field("timeBetweenNegativeChecks", &NetworkConnectivityChecker::timeBetweenNegativeChecks);
}

void NetworkConnectivityChecker::start()
{
    // Set before the loop starts, so its first request already uses this time-out. The values
    // belong to the whole process: the checker started last decides them.
    InternetConnectionCheckerTool::SetTimeOut(timeOut);
    InternetConnectionCheckerTool::SetTimeBetweenPositiveChecks(timeBetweenPositiveChecks);
    InternetConnectionCheckerTool::SetTimeBetweenNegativeChecks(timeBetweenNegativeChecks);
    if (startAutomaticCheckOnStart) {
        // Nobody awaits the loop; it is ended through the token.
        StartAutomaticCheck(mycts.token()).forget();
    }
}

void NetworkConnectivityChecker::onDestroy()
{
    if (!mycts.isCancellationRequested()) {
        // Cuts short the loop's current pause or request instead of letting it run its full time.
        mycts.cancel();
    }
}

// The loop outlives no component: after every wait it checks that this
// component is still there before it touches it.
engine::Task<void> NetworkConnectivityChecker::StartAutomaticCheck(engine::CancellationToken _ct)
{
    if (automaticCheckStarted || destroyRequested()) {
        co_return;
    }
    // Set before the first wait, so a second call made meanwhile returns at the guard above.
    automaticCheckStarted = true;
    // Taken while the component exists and kept in the coroutine, so it can be asked after a wait
    // when members may be gone.
    const engine::Lifetime life = lifetime();

    engine::Task<bool> first = InternetConnectionCheckerTool::Check(_ct, true);
    co_await std::move(first);
    if (life.ended()) {
        co_return;
    }
    // The first status is announced even if it equals the cached one. A cancelled first check
    // announces nothing and goes on to the loop, where the cancelled token leads to the exit that
    // clears the flag.
    if (!_ct.isCancellationRequested()) {
        onConnectionStatusChanged.raise(InternetConnectionCheckerTool::GetCachedValue());
    }
    for (;;) {
        // The pause starts when the previous check has ended: offline with 0.5 s and a check
        // lasting 3 s, checks begin about 3.5 s apart.
        const float wait = InternetConnectionCheckerTool::GetCachedValue() ? timeBetweenPositiveChecks
                                                                           : timeBetweenNegativeChecks;
        bool cancelled = false;
        try {
            engine::Task<void> pause = engine::delay(wait, engine::Clock::Unscaled, _ct);
            co_await std::move(pause);
        } catch (const engine::OperationCancelled&) {
            // Only noted here, because the lifetime must be tested before the member flag is
            // written.
            cancelled = true;
        }
        if (life.ended()) {
            co_return;
        }
        if (cancelled || _ct.isCancellationRequested()) {
            // Lets a later StartAutomaticCheck run a new loop.
            automaticCheckStarted = false;
            co_return;
        }
        const bool before = InternetConnectionCheckerTool::GetCachedValue();
        // Forced, since an unforced check could just return the recorded answer.
        engine::Task<bool> again = InternetConnectionCheckerTool::Check(_ct, true);
        co_await std::move(again);
        if (life.ended()) {
            co_return;
        }
        const bool after = InternetConnectionCheckerTool::GetCachedValue();
        if (after != before) {
            onConnectionStatusChanged.raise(after);
        }
    }
}

bool NetworkConnectivityChecker::IsConnectionAvailable()
{
    if (!automaticCheckStarted) {
        StartAutomaticCheck(mycts.token()).forget();
    }
    // Does not wait for the loop, so the first call can give false before any check has finished.
    return InternetConnectionCheckerTool::GetCachedValue();
}

bool NetworkConnectivityChecker::IsConnectionAvailableInstant()
{
    // Read here, on the caller's thread, so the worker needs nothing of the
    // running engine.
    InternetConnectionCheckerTool::TestUrls();
    const bool before = InternetConnectionCheckerTool::GetCachedValue();
    // The empty token means this check cannot be cancelled, and the lambda captures nothing of the
    // component.
    const bool result =
        engine::runOnWorkerBlocking([] { return InternetConnectionCheckerTool::Check({}, true); });
    const bool after = InternetConnectionCheckerTool::GetCachedValue();
    if (after != before) {
        // Raised after the worker has finished, on the caller's thread.
        onConnectionStatusChanged.raise(after);
    }
    return result;
}

engine::Task<bool>
NetworkConnectivityChecker::IsConnectionAvailableInstantAsync(engine::CancellationToken cancellationToken)
{
    const engine::Lifetime life = lifetime();
    const bool before = InternetConnectionCheckerTool::GetCachedValue();
    engine::Task<bool> checking = InternetConnectionCheckerTool::Check(cancellationToken, true);
    const bool result = co_await std::move(checking);
    const bool after = InternetConnectionCheckerTool::GetCachedValue();
    // The lifetime comes first because the event is a member. If the component has gone, the
    // caller still gets the result and only the notification is dropped.
    if (!life.ended() && after != before) {
        onConnectionStatusChanged.raise(after);
    }
    co_return result;
}

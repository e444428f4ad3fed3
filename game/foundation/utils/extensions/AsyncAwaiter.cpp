/*
 * Lets a cancellation end a wait on a completion source.
 */
#include "game/foundation/utils/extensions/AsyncAwaiter.h"

engine::Task<void> AsyncAwaiter::AwaitTask(engine::CompletionSource<bool> tcs, engine::CancellationToken ct)
{
    if (ct.isCancellationRequested()) {
        co_return;
    }
    // Held in a local so the registration lasts through the wait below.
    const engine::CancellationRegistration registration =
        ct.onCancel([tcs]() mutable { tcs.trySetResult(true); });
    co_await tcs.task();
}

#include "engine/tween/TweenAwait.h"

#include <memory>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

namespace wait {

Awaiter tween(const Tween& awaited)
{
    auto ended = std::make_shared<bool>(!awaited.isActive());
    if (!*ended) {
        awaited.addEndListener([ended] { *ended = true; });
    }
    return custom([ended] { return *ended; });
}

} // namespace wait

Task<void> untilEnded(Tween tween, CancellationToken token)
{
    if (token.isCancellationRequested() || !tween.isActive()) {
        co_return;
    }
    CompletionSource<void> ended;
    const std::uint64_t listener = tween.addEndListener([ended]() mutable { ended.trySetResult(); });
    TaskScheduler* const mainScheduler = TaskScheduler::current();
    CancellationRegistration registration = token.onCancel([tween, mainScheduler]() mutable {
        if (!mainScheduler || mainScheduler->isMainThread()) {
            tween.kill();
        } else {
            mainScheduler->post([tween]() mutable { tween.kill(); });
        }
    });
    Task<void> done = ended.task();
    try {
        co_await done;
    } catch (const OperationCancelled&) {
        // The tween scheduler went away with the run: nothing is left to wait for.
    }
    tween.removeEndListener(listener);
}

} // namespace engine

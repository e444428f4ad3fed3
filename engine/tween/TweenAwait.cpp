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
    // Only the tween's end listener holds the source, so when the tween goes
    // with the run the source goes too and this task ends instead of waiting
    // for ever.
    CompletionSource<void> source;
    Task<void> done = source.task();
    const std::uint64_t listener =
        tween.addEndListener([ended = std::move(source)]() mutable { ended.trySetResult(); });
    TaskScheduler* const mainScheduler = TaskScheduler::current();
    CancellationRegistration registration = token.onCancel([tween, mainScheduler]() mutable {
        if (!mainScheduler || mainScheduler->isMainThread()) {
            tween.kill();
        } else {
            mainScheduler->post([tween]() mutable { tween.kill(); });
        }
    });
    try {
        co_await done;
    } catch (const OperationCancelled&) {
        // The tween scheduler went away with the run: nothing is left to wait for.
    }
    tween.removeEndListener(listener);
}

} // namespace engine

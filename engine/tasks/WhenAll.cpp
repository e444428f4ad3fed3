/*
 * Waits on several tasks through their shared base states, so the same code serves tasks of
 * different result types. Empty tasks are refused before a wait starts. Then settleAll awaits the
 * states in turn, while firstToEnd starts a watcher per state and the first to finish sets a
 * shared completion source.
 */
#include "engine/tasks/WhenAll.h"

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCancelled.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace detail {

Task<void> settleAll(TaskStates states)
{
    // Outcomes are read only after this loop, so an early failure cannot cut the wait short.
    for (const auto& state : states) {
        co_await SettledAwaiter{state};
    }
    bool cancelled = false;
    for (const auto& state : states) {
        switch (state->status()) {
        case TaskStatus::Failed:
            // Leaves at once, so with {Cancelled, Failed} the failure wins over the cancel noted
            // before it.
            state->rethrowIfUnsuccessful();
            break;
        case TaskStatus::Cancelled:
            cancelled = true;
            break;
        case TaskStatus::Succeeded:
        case TaskStatus::Pending:
            break;
        }
    }
    if (cancelled) {
        throw OperationCancelled();
    }
}

namespace {

// The parameters are held by value, so the coroutine frame keeps the state and the source after
// firstToEnd has returned.
Task<void> reportEnd(std::shared_ptr<TaskStateBase> state, CompletionSource<std::size_t> first,
                     std::size_t index)
{
    co_await SettledAwaiter{std::move(state)};
    first.trySetResult(index);
}

} // namespace

void requireValid(const TaskStates& states, const char* combinator)
{
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!states[i]) {
            throw std::invalid_argument(std::string(combinator) + ": task " + std::to_string(i) +
                                        " is empty");
        }
    }
}

Task<std::size_t> firstToEnd(TaskStates states)
{
    // With no states there would be no watcher to set the source, and the wait would never end.
    if (states.empty()) {
        throw std::invalid_argument("whenAny needs at least one task");
    }
    requireValid(states, "whenAny");
    CompletionSource<std::size_t> first;
    Task<std::size_t> task = first.task();
    for (std::size_t i = 0; i < states.size(); ++i) {
        reportEnd(states[i], first, i).forget();
    }
    return task;
}

} // namespace detail

Task<void> whenAll(const std::vector<Task<void>>& tasks)
{
    detail::TaskStates states;
    for (const Task<void>& task : tasks) {
        states.push_back(detail::TaskAccess::base(task));
    }
    detail::requireValid(states, "whenAll");
    return detail::settleAll(std::move(states));
}

} // namespace engine

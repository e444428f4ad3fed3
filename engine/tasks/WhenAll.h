#pragma once

#include "engine/tasks/Task.h"

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

namespace detail {

template <typename T>
using WhenAllSlot = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
template <typename... Ts>
using WhenAllResult = std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<WhenAllSlot<Ts>...>>;

using TaskStates = std::vector<std::shared_ptr<TaskStateBase>>;

// Throws std::invalid_argument for an empty Task among `states`.
void requireValid(const TaskStates& states, const char* combinator);
// Ends once every state has ended: failed with the first failure in order,
// else cancelled if any was, else normally.
Task<void> settleAll(TaskStates states);
// Ends with the index of the first state to end.
Task<std::size_t> firstToEnd(TaskStates states);

template <typename T>
WhenAllSlot<T> succeededValue(const Task<T>& task)
{
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return TaskAccess::state(task)->value();
    }
}

template <typename... Ts>
Task<WhenAllResult<Ts...>> whenAllOf(Task<Ts>... tasks)
{
    TaskStates states;
    (states.push_back(TaskAccess::base(tasks)), ...);
    co_await settleAll(std::move(states));
    if constexpr (!std::is_void_v<WhenAllResult<Ts...>>) {
        co_return WhenAllResult<Ts...>(succeededValue(tasks)...);
    }
}

template <typename T>
Task<std::vector<T>> whenAllOf(std::vector<Task<T>> tasks)
{
    TaskStates states;
    states.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        states.push_back(TaskAccess::base(task));
    }
    co_await settleAll(std::move(states));
    std::vector<T> values;
    values.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        values.push_back(succeededValue(task));
    }
    co_return values;
}

} // namespace detail

// Ends when every task has ended (a failure does not cut the wait short):
// failed with the first failure in argument order, else cancelled if any
// was, else with the results in order. Void tasks give std::monostate in the
// tuple; all-void gives Task<void>. The propagated failure counts as
// observed; other failures still log when their last handle goes unawaited.
template <typename... Ts>
Task<detail::WhenAllResult<Ts...>> whenAll(Task<Ts>... tasks)
{
    detail::requireValid({detail::TaskAccess::base(tasks)...}, "whenAll");
    return detail::whenAllOf(std::move(tasks)...);
}

template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> whenAll(std::vector<Task<T>> tasks)
{
    detail::TaskStates states;
    for (const Task<T>& task : tasks) {
        states.push_back(detail::TaskAccess::base(task));
    }
    detail::requireValid(states, "whenAll");
    return detail::whenAllOf(std::move(tasks));
}

Task<void> whenAll(const std::vector<Task<void>>& tasks);

// Ends, normally, as soon as one of the tasks ends in any way, with its
// index; await that task for its outcome. The others run on. At least one.
template <typename... Ts>
requires(sizeof...(Ts) > 0) Task<std::size_t> whenAny(Task<Ts>... tasks)
{
    return detail::firstToEnd({detail::TaskAccess::base(tasks)...});
}

template <typename T>
Task<std::size_t> whenAny(const std::vector<Task<T>>& tasks)
{
    detail::TaskStates states;
    for (const Task<T>& task : tasks) {
        states.push_back(detail::TaskAccess::base(task));
    }
    return detail::firstToEnd(std::move(states));
}

} // namespace engine

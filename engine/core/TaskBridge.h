#pragma once

#include "engine/core/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {

namespace wait {

// A routine waiting for a task: polled once per frame in the routine phase.
template <class T>
Awaiter task(Task<T> awaited)
{
    return custom([awaited = std::move(awaited)] { return awaited.done(); });
}

} // namespace wait

// A task waiting for a routine: ends, in a later tasks phase, once the
// routine has ended (stopped included).
Task<void> untilEnded(RoutineHandle routine);

} // namespace engine

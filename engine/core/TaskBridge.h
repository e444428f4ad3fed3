#pragma once

#include "engine/core/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {

namespace wait {

// A routine waiting for a task resumes in the frame the task ends: right
// after the tasks phase when it ends there (a delay, a posted completion),
// else at the next routine phase, so waits chained across routines and tasks
// add up exactly. A task already ended is seen at the next frame's check.
template <class T>
Awaiter task(Task<T> awaited)
{
    return taskEnd([awaited = std::move(awaited)] { return awaited.done(); });
}

} // namespace wait

// A task waiting for a routine: ends, in a later tasks phase, once the
// routine has ended (stopped included).
Task<void> untilEnded(RoutineHandle routine);

} // namespace engine

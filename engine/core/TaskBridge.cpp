/*
 * Lets a task wait for a routine by polling its handle.
 */
#include "engine/core/TaskBridge.h"

namespace engine {

Task<void> untilEnded(RoutineHandle routine)
{
    return pollEachFrame([routine] { return routine.running() ? PollResult::Pending : PollResult::Ready; });
}

} // namespace engine

#include "game/foundation/interaction/application/EndedTasks.h"

#include <utility>

#include "engine/tasks/CompletionSource.h"

engine::Task<void> SucceededTask()
{
    co_return;
}

engine::Task<void> FailedTask(std::exception_ptr error)
{
    engine::CompletionSource<void> source;
    source.setException(std::move(error));
    return source.task();
}

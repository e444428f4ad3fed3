#include "game/foundation/interaction/infrastructure/DebugLog.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"

void DebugLog::describe(engine::TypeBuilder<DebugLog>& type)
{
    type.field("log", &DebugLog::log);
}

engine::Task<void> DebugLog::Run(engine::CancellationToken /*token*/)
{
    engine::Log::info(log, object().path());
    co_return;
}

#include "game/foundation/data/pipeline/InitializeLocalDataOnStart.h"

#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"

void InitializeLocalDataOnStart::describe(engine::TypeBuilder<InitializeLocalDataOnStart>& type)
{
    type.inject(&InitializeLocalDataOnStart::initializer);
}

void InitializeLocalDataOnStart::start()
{
    engine::Log::info("(1) Initialize Local Data!");
    initializer->Initialization();
}

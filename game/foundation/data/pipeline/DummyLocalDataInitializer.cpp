#include "game/foundation/data/pipeline/DummyLocalDataInitializer.h"

#include "engine/core/TypeBuilder.h"

void DummyLocalDataInitializer::describe(engine::TypeBuilder<DummyLocalDataInitializer>& type)
{
    type.base<LocalDataInitializerBase>("LocalDataInitializerBase");
}

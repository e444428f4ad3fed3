#include "game/foundation/data/pipeline/LocalDataInitializerBase.h"

#include "engine/core/TypeBuilder.h"

void LocalDataInitializerBase::describe(engine::TypeBuilder<LocalDataInitializerBase>& /*type*/) {}

void LocalDataInitializerBase::Initialization()
{
    onInitialize_.raise();
    // Set before the step and the after-notification: a save started from
    // either (or from the load it starts) finds the data initialised.
    m_initialized = true;
    Initialize();
    onAfterInitialize_.raise();
}

#include "game/foundation/data/pipeline/LocalDataLoaderBase.h"

#include "engine/core/TypeBuilder.h"

void LocalDataLoaderBase::describe(engine::TypeBuilder<LocalDataLoaderBase>& type)
{
    type.inject(&LocalDataLoaderBase::logger).inject(&LocalDataLoaderBase::reader);
}

void LocalDataLoaderBase::LoadLocalData()
{
    logger->LogWithTitle("LOCAL SAVE", "Load data", LoggerColor::WHITE);
    // Guarded: one subscriber's failure (a save after the load, a listener's
    // binding) must not keep the others from hearing of the load.
    onBeforeLoad_.raiseGuarded();
    Load();
    onLoad_.raiseGuarded();
    onAfterLoad_.raiseGuarded();
}

std::shared_ptr<LocalSaveData> LocalDataLoaderBase::Load(const LocalSaveData& record)
{
    return reader->Load(record.saveDataModuleName);
}

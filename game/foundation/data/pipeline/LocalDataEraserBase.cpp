#include "game/foundation/data/pipeline/LocalDataEraserBase.h"

#include "engine/core/TypeBuilder.h"

void LocalDataEraserBase::describe(engine::TypeBuilder<LocalDataEraserBase>& type)
{
    type.inject(&LocalDataEraserBase::remover);
}

bool LocalDataEraserBase::EraseLocalData()
{
    onErase_.raise();
    Erase();
    return false;
}

bool LocalDataEraserBase::Erase(const LocalSaveData& record)
{
    return remover->Erase(record.saveDataModuleName);
}

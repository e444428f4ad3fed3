/*
 * Passes each record to the base class for writing and postpones errors until the loop is done, so
 * the caller gets one exception naming the failed modules.
 */
#include "game/foundation/data/pipeline/SingleModuleLocalDataSaver.h"

#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"

#include <stdexcept>

void SingleModuleLocalDataSaver::describe(engine::TypeBuilder<SingleModuleLocalDataSaver>& type)
{
    type.base<LocalDataSaverBase>("LocalDataSaverBase").inject(&SingleModuleLocalDataSaver::moduleManager);
}

void SingleModuleLocalDataSaver::Save()
{
    std::string failures;
    for (const std::shared_ptr<LocalSaveData>& record : moduleManager->SaveDatas()) {
        if (!record) {
            continue;
        }
        try {
            LocalDataSaverBase::Save(*record);
        } catch (const std::exception& error) {
            failures += (failures.empty() ? "" : "; ") + record->saveDataModuleName + ": " + error.what();
        }
    }
    if (!failures.empty()) {
        // Thrown from inside SaveLocalData, whose Reset guard still clears saving_ on the way out,
        // so a later save is accepted.
        throw std::runtime_error("Saving the local data failed for " + failures);
    }
}

/*
 * Erases the module manager's records one by one and gathers the failures into a single exception
 * thrown after the last record.
 */
#include "game/foundation/data/pipeline/SingleModuleLocalDataEraser.h"

#include "engine/core/TypeBuilder.h"

#include <stdexcept>

void SingleModuleLocalDataEraser::describe(engine::TypeBuilder<SingleModuleLocalDataEraser>& type)
{
    type.base<LocalDataEraserBase>("LocalDataEraserBase").inject(&SingleModuleLocalDataEraser::moduleManager);
}

void SingleModuleLocalDataEraser::Erase()
{
    std::string failures;
    for (const std::shared_ptr<LocalSaveData>& record : moduleManager->SaveDatas()) {
        if (!record) {
            continue;
        }
        try {
            LocalDataEraserBase::Erase(*record);
        } catch (const std::exception& error) {
            // Two failures read as "a: reason; b: reason". An exception not derived from
            // std::exception is not caught and ends the loop at once.
            failures += (failures.empty() ? "" : "; ") + record->saveDataModuleName + ": " + error.what();
        }
    }
    if (!failures.empty()) {
        throw std::runtime_error("Erasing the local data failed for " + failures);
    }
}

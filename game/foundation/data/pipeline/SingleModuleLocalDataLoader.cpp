/*
 * Reads each module's stored record and swaps it into the manager's list. A module whose read
 * fails or finds nothing keeps the record it had, so one bad module neither stops the others nor
 * makes the load throw.
 */
#include "game/foundation/data/pipeline/SingleModuleLocalDataLoader.h"

#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Files.h"

void SingleModuleLocalDataLoader::describe(engine::TypeBuilder<SingleModuleLocalDataLoader>& type)
{
    type.base<LocalDataLoaderBase>("LocalDataLoaderBase").inject(&SingleModuleLocalDataLoader::moduleManager);
}

void SingleModuleLocalDataLoader::Load()
{
    std::vector<std::shared_ptr<LocalSaveData>>& records = moduleManager->SaveDatas();
    // Taken by reference because the assignment at the end must replace the pointer in the list
    // itself.
    for (std::shared_ptr<LocalSaveData>& record : records) {
        if (!record) {
            continue;
        }
        std::shared_ptr<LocalSaveData> loaded;
        try {
            loaded = LocalDataLoaderBase::Load(*record);
        } catch (const std::exception& error) {
            engine::Log::error("The save module " + record->saveDataModuleName +
                               " could not be loaded and keeps its values: " + error.what());
            continue;
        }
        // Nothing stored is a normal case, such as a first run, and is not logged.
        if (!loaded) {
            continue;
        }
        // The name read from storage becomes the module's file name from now
        // on, so it must be one.
        if (!engine::Files::isSafeFileName(loaded->saveDataModuleName)) {
            engine::Log::warning("The saved data of module " + record->saveDataModuleName +
                                 " names its module \"" + loaded->saveDataModuleName +
                                 "\", which cannot be a file name; the name " + record->saveDataModuleName +
                                 " stays");
            loaded->saveDataModuleName = record->saveDataModuleName;
        }
        // The whole object is exchanged, not its contents: code that still holds the former shared
        // pointer keeps seeing the former record.
        record = std::move(loaded);
    }
}

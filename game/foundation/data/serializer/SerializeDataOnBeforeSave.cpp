/*
 * Finds one module's record by name before a save and has the serializer fill its serializedData
 * from its storedData, so the lists hold the current values when they are written.
 */
#include "game/foundation/data/serializer/SerializeDataOnBeforeSave.h"

#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"

void SerializeDataOnBeforeSave::describe(engine::TypeBuilder<SerializeDataOnBeforeSave>& type)
{
    type.field("saveDataModuleName", &SerializeDataOnBeforeSave::saveDataModuleName)
        .inject(&SerializeDataOnBeforeSave::service)
        .inject(&SerializeDataOnBeforeSave::moduleManager)
        .inject(&SerializeDataOnBeforeSave::localDataSerializer);
}

void SerializeDataOnBeforeSave::DoOnBeforeSaveConsequence()
{
    // Null records are skipped and the first matching name ends the search, so a second record of
    // the same name is not serialized here.
    for (const auto& record : moduleManager->SaveDatas()) {
        if (record && record->saveDataModuleName == saveDataModuleName) {
            localDataSerializer->SerializeData(record->storedData, record->serializedData);
            return;
        }
    }
    engine::Log::warning("SerializeDataOnBeforeSave: no save module is named " + saveDataModuleName);
}

/*
 * Stores the serialised record as a string preference and then raises completion.
 */
#include "game/foundation/data/io/LocalDataWriterPrefs.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

void LocalDataWriterPrefs::describe(engine::TypeBuilder<LocalDataWriterPrefs>& type)
{
    type.base<LocalDataWriterBase>("LocalDataWriterBase");
}

void LocalDataWriterPrefs::Save(const LocalSaveData& dataToSave, const std::string& fileNameOrKey)
{
    // The module name is used as the key unchanged; it does not pass through the file name check
    // in SaveFileLocation.
    engine::Runtime::current()->preferences().setString(fileNameOrKey, LocalSaveDataJson::write(dataToSave));
    OnSaveDataCompleted().raise();
}

/*
 * Loads a module's binary save file into a record. A missing or unreadable file raises the failed
 * event and gives null; completed is raised only after parsing succeeded.
 */
#include "game/foundation/data/io/LocalDataReaderBinary.h"

#include "engine/core/TypeBuilder.h"
#include "engine/data/Files.h"
#include "game/foundation/data/io/SaveFileLocation.h"
#include "game/foundation/data/serializer/LocalSaveDataBinary.h"

void LocalDataReaderBinary::describe(engine::TypeBuilder<LocalDataReaderBinary>& type)
{
    type.base<LocalDataReaderBase>("LocalDataReaderBase");
}

std::shared_ptr<LocalSaveData> LocalDataReaderBinary::Load(const std::string& fileNameOrKey)
{
    const std::filesystem::path path = SaveFileLocation::file(fileNameOrKey, EXTENSION);
    if (!engine::Files::exists(path)) {
        OnLoadDataFailed().raise();
        return nullptr;
    }
    std::shared_ptr<LocalSaveData> record;
    try {
        record = LocalSaveDataBinary::read(engine::Files::readText(path));
    } catch (const std::exception& error) {
        // The file is moved before the event goes out, so listeners run after that step.
        SaveFileLocation::moveAside(path, error.what());
        OnLoadDataFailed().raise();
        return nullptr;
    }
    // Raised outside the try, so an exception from a listener is not taken for a bad file.
    OnLoadDataCompleted().raise();
    return record;
}

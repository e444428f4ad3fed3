/*
 * Writes a module record to its binary file in one atomic step. Completed is raised only after the
 * write; an exception skips it and reaches the caller.
 */
#include "game/foundation/data/io/LocalDataWriterBinary.h"

#include "engine/core/TypeBuilder.h"
#include "engine/data/Files.h"
#include "game/foundation/data/io/SaveFileLocation.h"
#include "game/foundation/data/serializer/LocalSaveDataBinary.h"

void LocalDataWriterBinary::describe(engine::TypeBuilder<LocalDataWriterBinary>& type)
{
    type.base<LocalDataWriterBase>("LocalDataWriterBase");
}

void LocalDataWriterBinary::Save(const LocalSaveData& dataToSave, const std::string& fileNameOrKey)
{
    const std::filesystem::path path = SaveFileLocation::file(fileNameOrKey, EXTENSION);
    engine::Files::removeStaleTemporaries(path);
    // The record is turned into bytes before writeAtomic starts, so a failure there leaves the
    // kept file alone.
    engine::Files::writeAtomic(path, LocalSaveDataBinary::write(dataToSave));
    OnSaveDataCompleted().raise();
}

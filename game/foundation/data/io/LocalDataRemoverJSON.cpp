/*
 * Deletes a module's JSON save file and passes on the result of the file removal; no event is
 * raised here.
 */
#include "game/foundation/data/io/LocalDataRemoverJSON.h"

#include "engine/core/TypeBuilder.h"
#include "engine/data/Files.h"
#include "game/foundation/data/io/SaveFileLocation.h"

void LocalDataRemoverJSON::describe(engine::TypeBuilder<LocalDataRemoverJSON>& type)
{
    type.base<LocalDataRemoverBase>("LocalDataRemoverBase");
}

bool LocalDataRemoverJSON::Erase(const std::string& fileNameOrKey)
{
    return engine::Files::remove(SaveFileLocation::file(fileNameOrKey, EXTENSION));
}

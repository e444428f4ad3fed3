/*
 * Gives reader, writer and remover back-ends that touch no storage. Their calls ignore the
 * arguments, log one error line and return normally, so a listener on the base's events hears
 * nothing from them.
 */
#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/io/LocalDataReaderDummy.h"
#include "game/foundation/data/io/LocalDataRemoverDummy.h"
#include "game/foundation/data/io/LocalDataWriterDummy.h"

// The three lines carry U+FFFD after "est", as the game has always written them.

void LocalDataReaderDummy::describe(engine::TypeBuilder<LocalDataReaderDummy>& type)
{
    type.base<LocalDataReaderBase>("LocalDataReaderBase");
}

std::shared_ptr<LocalSaveData> LocalDataReaderDummy::Load(const std::string& /*fileNameOrKey*/)
{
    // A hex escape takes in every hex digit that follows, so the space after \xBD is what ends it.
    engine::Log::error("LocalDataReaderDummy, no se est\xEF\xBF\xBD cargando nada");
    // Null is the interface's answer for "no record".
    return nullptr;
}

void LocalDataWriterDummy::describe(engine::TypeBuilder<LocalDataWriterDummy>& type)
{
    type.base<LocalDataWriterBase>("LocalDataWriterBase");
}

void LocalDataWriterDummy::Save(const LocalSaveData& /*dataToSave*/, const std::string& /*fileNameOrKey*/)
{
    engine::Log::error("DummySaver, no se est\xEF\xBF\xBD guardando nada");
}

void LocalDataRemoverDummy::describe(engine::TypeBuilder<LocalDataRemoverDummy>& type)
{
    type.base<LocalDataRemoverBase>("LocalDataRemoverBase");
}

bool LocalDataRemoverDummy::Erase(const std::string& /*fileNameOrKey*/)
{
    engine::Log::error("LocalDataRemoverDummy, no se est\xEF\xBF\xBD eliminando nada");
    // False tells the caller that nothing was removed.
    return false;
}

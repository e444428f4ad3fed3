/*
 * Loads a record from a stored-preference string. A missing key raises the failed event; a key
 * that is there raises completed before parsing, so that event alone does not promise a record.
 */
#include "game/foundation/data/io/LocalDataReaderPrefs.h"

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

void LocalDataReaderPrefs::describe(engine::TypeBuilder<LocalDataReaderPrefs>& type)
{
    type.base<LocalDataReaderBase>("LocalDataReaderBase");
}

std::shared_ptr<LocalSaveData> LocalDataReaderPrefs::Load(const std::string& fileNameOrKey)
{
    engine::Preferences& preferences = engine::Runtime::current()->preferences();
    if (!preferences.hasKey(fileNameOrKey)) {
        OnLoadDataFailed().raise();
        return nullptr;
    }
    const std::string text = preferences.getString(fileNameOrKey);
    OnLoadDataCompleted().raise();
    try {
        return LocalSaveDataJson::read(text);
    } catch (const std::exception& error) {
        std::string aside;
        // Looks for the first free number, so texts set aside earlier are not overwritten: with
        // ".unreadable.1" taken, this one goes to ".unreadable.2".
        for (int number = 1;; ++number) {
            aside = fileNameOrKey + ".unreadable." + std::to_string(number);
            if (!preferences.hasKey(aside)) {
                break;
            }
        }
        // The copy is written before the original key is deleted, so the text is under at least
        // one key throughout. With the original gone, the next Load raises failed instead of
        // parsing the same text again.
        preferences.setString(aside, text);
        preferences.deleteKey(fileNameOrKey);
        engine::Log::error("The stored preference '" + fileNameOrKey + "' in " + preferences.file().string() +
                               " is not a save record (" + error.what() + "); it was moved to '" + aside +
                               "' and its module starts from its defaults",
                           fileNameOrKey);
        return nullptr;
    }
}

/*
 * Takes a save file from text to record: read, decipher if `encrypt` is on, cut after the last
 * brace, parse. The failed event means the text could not be had: no file, a read error or no
 * usable key. Past that point completed is raised, even when the record is null because the file
 * was empty or was moved aside.
 */
#include "game/foundation/data/io/LocalDataReaderJSON.h"

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Files.h"
#include "game/foundation/data/cipher/CriptoSaveLoad.h"
#include "game/foundation/data/io/SaveFileLocation.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

void LocalDataReaderJSON::describe(engine::TypeBuilder<LocalDataReaderJSON>& type)
{
    type.base<LocalDataReaderBase>("LocalDataReaderBase").field("encrypt", &LocalDataReaderJSON::encrypt);
}

std::string LocalDataReaderJSON::CutAfterLastBrace(const std::string& text)
{
    // For {"a":1} followed by nine padding bytes, the last brace is at index 6 and seven
    // characters stay. Padding bytes are at most 16, so none can be taken for a brace.
    const std::size_t last = text.rfind('}');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::shared_ptr<LocalSaveData> LocalDataReaderJSON::Load(const std::string& fileNameOrKey)
{
    const std::filesystem::path path = SaveFileLocation::file(fileNameOrKey, EXTENSION);
    if (!engine::Files::exists(path)) {
        OnLoadDataFailed().raise();
        return nullptr;
    }
    std::string text;
    try {
        text = engine::Files::readText(path);
    } catch (const engine::FileError& error) {
        SaveFileLocation::moveAside(path, error.what());
        OnLoadDataFailed().raise();
        return nullptr;
    }
    // Noted before deciphering, because an empty file and a text without a brace both end up as an
    // empty cut, and only the second is moved aside.
    const bool emptyFile = text.empty();
    if (encrypt) {
        const CriptoSaveLoad& cipher = engine::Runtime::current()->service<CriptoSaveLoad>();
        if (!cipher.Usable()) {
            // The file may be sound: only the key is missing. It stays untouched.
            engine::Log::error("The save file '" + path.string() +
                                   "' is not read: the save key is not set up; the file is left as it is",
                               path.string());
            OnLoadDataFailed().raise();
            return nullptr;
        }
        // The empty fallback keeps an empty file away from Decrypt, which could log an error for
        // it.
        text = cipher.DecryptString(text, "");
    }
    const std::string cut = CutAfterLastBrace(text);
    std::shared_ptr<LocalSaveData> record;
    if (!emptyFile && cut.empty()) {
        SaveFileLocation::moveAside(path, "no save record in it");
    } else {
        try {
            // For an empty file this returns null without throwing, so the file stays in place.
            record = GetDataFromJSON(cut);
        } catch (const std::exception& error) {
            SaveFileLocation::moveAside(path, error.what());
        }
    }
    OnLoadDataCompleted().raise();
    return record;
}

std::shared_ptr<LocalSaveData> LocalDataReaderJSON::GetDataFromJSON(const std::string& text)
{
    if (text.empty()) {
        return nullptr;
    }
    try {
        return LocalSaveDataJson::read(text);
    } catch (const LocalSaveDataFormatError& error) {
        // Logged and thrown on, so that the catch in Load moves the file aside.
        engine::Log::info(std::string("Error converting data to JSON ") + error.what());
        throw;
    }
}

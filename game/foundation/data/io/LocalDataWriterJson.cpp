/*
 * Save serialises the record, ciphers the text if asked, tells dirty subscribers whether it
 * changed, and hands it to SaveJson. SaveJson replaces the file, sets the format marker and raises
 * completion, in that order, so completion is raised only once both are done.
 */
#include "game/foundation/data/io/LocalDataWriterJson.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Files.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/cipher/CriptoSaveLoad.h"
#include "game/foundation/data/io/SaveFileLocation.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

void LocalDataWriterJson::describe(engine::TypeBuilder<LocalDataWriterJson>& type)
{
    type.base<LocalDataWriterBase>("LocalDataWriterBase").field("encrypt", &LocalDataWriterJson::encrypt);
}

void LocalDataWriterJson::Save(const LocalSaveData& dataToSave, const std::string& fileNameOrKey)
{
    std::string text = LocalSaveDataJson::write(dataToSave);
    if (encrypt) {
        text = engine::Runtime::current()->service<CriptoSaveLoad>().EncryptString(text);
    }
    // The first save reports true, because there is no earlier text to compare with. The compared
    // text is the final one, after any ciphering.
    if (OnIsDirty().subscriberCount() > 0) {
        OnIsDirty().raise(!prevJson_ || text != *prevJson_);
    }
    SaveJson(text, fileNameOrKey);
    // Kept only once SaveJson has returned: if the write throws, the next save still compares with
    // the last text that was written.
    prevJson_ = std::move(text);
}

void LocalDataWriterJson::SaveJson(const std::string& text, const std::string& fileNameOrKey)
{
    const std::filesystem::path path = SaveFileLocation::file(fileNameOrKey, EXTENSION);
    // Temporaries of writers killed mid-save would otherwise pile up beside the file.
    engine::Files::removeStaleTemporaries(path);
    engine::Files::writeAtomic(path, text);
    // Comes after the write, so a failed write leaves the marker untouched.
    // LegacyLocalDataReaderJSON looks only at whether the key exists, not at its value.
    engine::Runtime::current()->preferences().setInt(kCurrentFormatMarker, 1);
    OnSaveDataCompleted().raise();
}

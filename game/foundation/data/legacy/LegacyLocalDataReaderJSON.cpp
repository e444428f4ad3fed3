/*
 * Decides from the parsed text whether a save is a current record, an old save or neither. Old
 * saves go through LegacyDataFixer and are then read back as current records, so both routes give
 * the same model. The text is first cut after its last brace, and all later steps see only the cut
 * text.
 */
#include "game/foundation/data/legacy/LegacyLocalDataReaderJSON.h"

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/io/LocalDataWriterJson.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

void LegacyLocalDataReaderJSON::describe(engine::TypeBuilder<LegacyLocalDataReaderJSON>& type)
{
    type.base<LocalDataReaderJSON>("LocalDataReaderJSON");
}

std::shared_ptr<LocalSaveData> LegacyLocalDataReaderJSON::GetDataFromJSON(const std::string& text)
{
    const bool currentFormatMarked =
        engine::Runtime::current()->preferences().hasKey(LocalDataWriterJson::kCurrentFormatMarker);
    const std::string cut = CutAfterLastBrace(text);
    if (cut.empty()) {
        return currentFormatMarked ? nullptr : Convert(cut);
    }
    // With exceptions turned off, a parse failure comes back as a discarded value, which is tested
    // next.
    const engine::Json json = engine::Json::parse(cut, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::info("FIX user data!!");
        // The same text fails to parse again inside FixData, which reports the failure as
        // LocalSaveDataFormatError.
        return Convert(cut);
    }
    // A current record is never converted: that would drop every value in it.
    if (LocalSaveDataJson::isRecord(json)) {
        // Tested before isOldSave, so a text that passes both tests is taken as current.
        return LocalSaveDataJson::fromJson(json);
    }
    if (LegacyDataFixer::isOldSave(json)) {
        return Convert(cut);
    }
    // Taken for an empty record, it would be overwritten by the next save.
    throw LocalSaveDataFormatError("save data: neither a save record nor an old save");
}

std::shared_ptr<LocalSaveData> LegacyLocalDataReaderJSON::Convert(const std::string& text) const
{
    return LocalSaveDataJson::read(fixer_.FixData(text));
}

#include "game/foundation/data/legacy/LegacyLocalDataReaderJSON.h"

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/data/Preferences.h"
#include "game/foundation/data/io/LocalDataWriterJson.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

namespace {

using engine::Json;

bool looksCurrent(const Json& json)
{
    return json.is_object() && (json.contains("serializedData") || json.contains("saveDataModuleName"));
}

bool looksOld(const Json& json)
{
    if (!json.is_object()) {
        return false;
    }
    for (const char* member :
         {"serializedStoredIntData", "serializedStoredBoolData", "serializedStoredLongData",
          "serializedStoredStringData", "serializedStoredFloatData"}) {
        if (json.contains(member)) {
            return true;
        }
    }
    return false;
}

} // namespace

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
    const Json json = Json::parse(cut, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::info("FIX user data!!");
        return Convert(cut);
    }
    // A current record is never converted: that would drop every value in it.
    if (looksCurrent(json)) {
        return LocalSaveDataJson::fromJson(json);
    }
    if (looksOld(json) || !currentFormatMarked) {
        return Convert(cut);
    }
    try {
        return LocalSaveDataJson::fromJson(json);
    } catch (const LocalSaveDataFormatError&) {
        engine::Log::info("FIX user data!!");
        return Convert(cut);
    }
}

std::shared_ptr<LocalSaveData> LegacyLocalDataReaderJSON::Convert(const std::string& text) const
{
    return LocalSaveDataJson::read(fixer_.FixData(text));
}

ENGINE_COMPONENT(LegacyLocalDataReaderJSON)

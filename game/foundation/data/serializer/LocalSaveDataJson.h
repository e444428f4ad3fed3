#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"
#include "game/foundation/data/model/LocalSaveData.h"

// A module record as the JSON save files hold it:
//   {"saveDataModuleName": "...", "serializedData": {"serializedStoredIntData": [...], ... bool, long,
//    string, float}}
// each element {"label", "prefix", "m_fullLabel", "m_storedValue"}, in this
// member order. Only the name and the five lists are written; the maps, the
// merge types and the subscribers are not.
class LocalSaveDataJson {
public:
    // Pretty: four-space indent, one member per line; else one compact line.
    static std::string write(const LocalSaveData& record, bool pretty = true);
    static engine::Json toJson(const LocalSaveData& record);

    // Members it does not know are ignored and missing ones keep their
    // defaults; a member of the wrong kind, or a text that is not JSON or not
    // an object, throws LocalSaveDataFormatError naming the member. The table
    // of read values is left empty (deserialisation builds it).
    static std::shared_ptr<LocalSaveData> read(std::string_view text);
    static std::shared_ptr<LocalSaveData> fromJson(const engine::Json& json);
};

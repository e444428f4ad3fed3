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

    // A saved record. Members it does not know are ignored and missing ones
    // keep their defaults, but it must hold "serializedData" with at least
    // one of its lists: anything else (a text that is not JSON, "{}", a
    // misspelt "serializedData", a member of the wrong kind) throws
    // LocalSaveDataFormatError naming the member, so it is never taken for
    // an empty record. The table of read values is left empty
    // (deserialisation builds it).
    static std::shared_ptr<LocalSaveData> read(std::string_view text);
    // As read, for an authored record too: only the name may be there.
    static std::shared_ptr<LocalSaveData> fromJson(const engine::Json& json);
    // Whether `json` has the shape of a saved record, whatever its values.
    static bool isRecord(const engine::Json& json);
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/data/model/LabelMap.h"
#include "game/foundation/data/model/LocalData.h"

// The flat form of a module's parameters as the save files carry it: one
// list per value type and, after a load, a table of the read parameters by
// full label. Before a save the lists hold the live parameters themselves.
class LocalSaveDataSerialized {
public:
    // Empties the five lists.
    void Initialize();
    // Appends a parameter to the list of its type; other nodes are skipped.
    void AddSerializedData(const std::shared_ptr<LocalDataBase>& dataToAdd);
    // Rebuilds the table from the lists, in list order (int, bool, long,
    // text, float) and element order. A full label met again keeps its first
    // parameter; the labels met again are returned.
    std::vector<std::string> LoadStoredSerializedData();
    // Appends each parameter of the table whose full label no list holds:
    // the values read that no parameter was made for, in table order.
    void AddReadDataNotInLists();
    bool ContainsSerializedData(const std::string& label) const
    {
        return storedDataFromDeserialization.contains(label);
    }

    LabelMap<std::shared_ptr<LocalDataBase>> storedDataFromDeserialization;
    std::vector<std::shared_ptr<LocalData<int>>> serializedStoredIntData;
    std::vector<std::shared_ptr<LocalData<bool>>> serializedStoredBoolData;
    std::vector<std::shared_ptr<LocalData<std::int64_t>>> serializedStoredLongData;
    std::vector<std::shared_ptr<LocalData<std::string>>> serializedStoredStringData;
    std::vector<std::shared_ptr<LocalData<float>>> serializedStoredFloatData;
};

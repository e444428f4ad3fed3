#pragma once

#include <memory>
#include <string>

#include "game/foundation/data/model/LabelMap.h"
#include "game/foundation/data/model/LocalDataBase.h"
#include "game/foundation/data/model/LocalSaveDataSerialized.h"

// The registry of a module's root nodes, by label, in registration order.
class LocalSaveDataStructureBase {
public:
    virtual ~LocalSaveDataStructureBase() = default;

    LabelMap<std::shared_ptr<LocalDataBase>> storedData;
};

// One save module: its name (the file name or stored-preference key of its
// save), its live registry and its flat, serialisable form.
class LocalSaveData final : public LocalSaveDataStructureBase {
public:
    LocalSaveData() = default;
    explicit LocalSaveData(std::string moduleName) : saveDataModuleName(std::move(moduleName)) {}

    bool HasSerializedData(const std::string& label) const
    {
        return serializedData.ContainsSerializedData(label);
    }

    std::string saveDataModuleName;
    LocalSaveDataSerialized serializedData;
};

#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "game/foundation/data/model/LabelMap.h"
#include "game/foundation/data/model/LocalDataBase.h"
#include "game/foundation/data/model/LocalSaveDataSerialized.h"

// Turns a module's parameter tree into its flat lists before a save, and the
// lists read from a file into the table of stored values after a load. Both
// work in place on what they are given.
class ILocalDataSerializer {
public:
    virtual ~ILocalDataSerializer() = default;

    virtual engine::Event<>& OnBeforeSerialize() = 0;
    virtual engine::Event<>& OnSerialize() = 0;
    virtual engine::Event<>& OnBeforeDeserialize() = 0;
    virtual engine::Event<>& OnDeserialize() = 0;

    virtual void SerializeData(const LabelMap<std::shared_ptr<LocalDataBase>>& storedData,
                               LocalSaveDataSerialized& serializedData) = 0;
    virtual void DeserializeData(LocalSaveDataSerialized& serializedData) = 0;
};

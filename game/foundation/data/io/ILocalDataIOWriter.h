#pragma once

#include <string>

#include "engine/base/Event.h"
#include "game/foundation/data/model/LocalSaveData.h"

// Stores one module record. A store that fails throws; what was kept before
// stays as it was.
class ILocalDataIOWriter {
public:
    virtual ~ILocalDataIOWriter() = default;

    // Whether the stored text differs from this writer's previous one.
    virtual engine::Event<bool>& OnIsDirty() = 0;
    virtual engine::Event<>& OnSaveDataCompleted() = 0;
    virtual engine::Event<>& OnSaveDataFailed() = 0;

    virtual void Save(const LocalSaveData& dataToSave, const std::string& fileNameOrKey) = 0;
};

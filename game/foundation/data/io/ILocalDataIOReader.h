#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "game/foundation/data/model/LocalSaveData.h"

// Reads one module record from storage.
class ILocalDataIOReader {
public:
    virtual ~ILocalDataIOReader() = default;

    virtual engine::Event<>& OnLoadDataCompleted() = 0;
    virtual engine::Event<>& OnLoadDataFailed() = 0;

    // The record kept under the name, or none (nothing kept, nothing in it,
    // or unreadable: each back-end says which it reports how).
    virtual std::shared_ptr<LocalSaveData> Load(const std::string& fileNameOrKey) = 0;
};

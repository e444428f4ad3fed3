#pragma once

#include <string>

#include "engine/base/Event.h"

// Removes one module's stored record.
class ILocalDataIORemover {
public:
    virtual ~ILocalDataIORemover() = default;

    virtual engine::Event<>& OnRemoveDataCompleted() = 0;
    virtual engine::Event<>& OnRemoveDataFailed() = 0;

    // True when something was removed.
    virtual bool Erase(const std::string& fileNameOrKey) = 0;
};

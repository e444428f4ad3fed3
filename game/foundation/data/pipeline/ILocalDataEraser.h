#pragma once

#include "engine/base/Event.h"

// Removes every save module's stored record; the parameters in memory keep
// their values, so a later save writes them again.
class ILocalDataEraser {
public:
    virtual ~ILocalDataEraser() = default;

    virtual engine::Event<>& OnErase() = 0;
    // Always false, whether or not something was removed.
    virtual bool EraseLocalData() = 0;
};

#pragma once

#include "engine/base/Event.h"

// Reads every save module from storage, replacing each module's record by
// the one read (a module with nothing stored keeps its record).
class ILocalDataLoader {
public:
    virtual ~ILocalDataLoader() = default;

    virtual engine::Event<>& OnBeforeLoadEvent() = 0;
    virtual engine::Event<>& OnLoadEvent() = 0;
    virtual engine::Event<>& OnAfterLoadEvent() = 0;
    // Runs to its end before it returns. A module that fails to load is
    // logged and keeps its record; the others load and every notification
    // is raised, each subscriber guarded from the others' failures.
    virtual void LoadLocalData() = 0;
};

#pragma once

#include "engine/base/Event.h"

// Writes every save module to storage.
class ILocalDataSaver {
public:
    virtual ~ILocalDataSaver() = default;

    // Whether the last write changed the stored text (the cloud layer reads
    // and clears it).
    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool dirty) = 0;
    virtual engine::Event<>& OnBeforeSaveEvent() = 0;
    virtual engine::Event<>& OnSaveEvent() = 0;

    // Raises OnBeforeSaveEvent (the lists are rebuilt there), then
    // OnSaveEvent (parameter modifiers run there), then writes every module.
    // A save asked for while one runs is left to the running one. A failed
    // write throws once every module was tried.
    virtual void SaveLocalData() = 0;
    // Whether the saver may save when it is disabled.
    virtual void SetServiceState(bool state) = 0;
};

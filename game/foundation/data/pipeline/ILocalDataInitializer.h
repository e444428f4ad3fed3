#pragma once

#include "engine/base/Event.h"

// Starts the local data's life: its after-notification starts the load.
class ILocalDataInitializer {
public:
    virtual ~ILocalDataInitializer() = default;

    virtual engine::Event<>& OnInitializeEvent() = 0;
    virtual engine::Event<>& OnAfterInitializeEvent() = 0;
    virtual bool Initialized() const = 0;
    // Raises OnInitializeEvent, marks the data initialised, runs its own
    // step, raises OnAfterInitializeEvent. A second call does it all again.
    virtual void Initialization() = 0;
};

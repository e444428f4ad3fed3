#pragma once

#include "engine/base/Event.h"

// The cloud storage's notifications.
class ICloudStorageCallbacks {
public:
    virtual ~ICloudStorageCallbacks() = default;

    // The cloud is ready to take a save. No payload.
    virtual engine::Event<>& OnReadyToSaveEvent() = 0;
};

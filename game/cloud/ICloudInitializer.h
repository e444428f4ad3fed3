#pragma once

#include "engine/base/Event.h"

// The cloud backend's start-up, as the services that wait for it see it.
class ICloudInitializer {
public:
    virtual ~ICloudInitializer() = default;

    // Raised once the backend has started and signed the player in.
    virtual engine::Event<>& OnInitializeCloudSuccessEvent() = 0;
};

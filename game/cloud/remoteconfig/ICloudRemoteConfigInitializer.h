#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

// The start-up of remote configuration: in-app defaults, a fetch and its
// activation, then one readiness event.
class ICloudRemoteConfigInitializer {
public:
    virtual ~ICloudRemoteConfigInitializer() = default;

    virtual engine::Event<>& OnFetchAndActivateSuccessfulEvent() = 0;
    // True when the readiness event was raised.
    virtual engine::Task<bool> Initialize() = 0;
};

#pragma once

#include "engine/base/Event.h"

// The cloud start-up: announces once per run, on the main thread, whether
// the cloud backend came up with the player signed in.
class ICloudInitializer {
public:
    virtual ~ICloudInitializer() = default;

    virtual engine::Event<>& OnInitializeCloudSuccessEvent() = 0;
    virtual engine::Event<>& OnInitializeCloudFailedEvent() = 0;
    virtual bool UpdateCloudOnExit() const = 0;
    virtual void SetUpdateCloudOnExit(bool update) = 0;
};

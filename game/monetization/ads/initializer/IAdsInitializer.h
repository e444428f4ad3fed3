#pragma once

#include "engine/base/Event.h"

// Starts the ad-mediation service once per run and says how it went.
class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;

    // The service has answered its start-up, whether it worked or not.
    virtual bool Initialized() const = 0;
    virtual engine::Event<>& OnInitializeSuccessEvent() = 0;
    virtual engine::Event<>& OnInitializeFailedEvent() = 0;

    // Starts the service once; later calls report the outcome instead.
    virtual void InitializeAds() = 0;
    // The service's own start: privacy flags, then the start call.
    virtual void InitializeCustom() = 0;
    // Raises the success or the failure notice.
    virtual void OnInitializeAds(bool success) = 0;
};

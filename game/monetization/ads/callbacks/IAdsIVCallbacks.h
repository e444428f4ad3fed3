#pragma once

#include "engine/base/Event.h"
#include "game/monetization/AdCachePlacementInfo.h"

// The interstitial notices of the mediation service; error codes are the
// service's own.
class IAdsIVCallbacks {
public:
    virtual ~IAdsIVCallbacks() = default;

    virtual engine::Event<>& OnIVLoadedEvent() = 0;
    virtual engine::Event<int>& OnIVLoadFailedEvent() = 0;
    virtual engine::Event<>& OnIVOpenedEvent() = 0;
    virtual engine::Event<>& OnIVClosedEvent() = 0;
    virtual engine::Event<int>& OnIVErrorEvent() = 0;
    // The placement record of the shown advert with its revenue.
    virtual engine::Event<AdCachePlacementInfo>& OnIVPayReceivedEvent() = 0;
    // Kept for the next paid impression.
    virtual void SetCachePlacementInfo(const AdCachePlacementInfo& placementInfo) = 0;
};

#pragma once

#include "engine/base/Event.h"
#include "game/monetization/AdCachePlacementInfo.h"

// The rewarded-advert notices of the mediation service; error codes are the
// service's own.
class IAdsRVCallbacks {
public:
    virtual ~IAdsRVCallbacks() = default;

    virtual engine::Event<>& OnRVLoadedEvent() = 0;
    virtual engine::Event<int>& OnRVLoadFailedEvent() = 0;
    virtual engine::Event<>& OnRVOpenedEvent() = 0;
    virtual engine::Event<>& OnRVClosedEvent() = 0;
    virtual engine::Event<int>& OnRVErrorEvent() = 0;
    // Raised with true when the reward was earned; nothing raises false.
    virtual engine::Event<bool>& OnRVRewardReceivedEvent() = 0;
    virtual engine::Event<AdCachePlacementInfo>& OnRVRewardAdPayReceivedEvent() = 0;
    // Never raised.
    virtual engine::Event<bool>& OnRVAvailableEvent() = 0;
    virtual void SetCachePlacementInfo(const AdCachePlacementInfo& placementInfo) = 0;
};

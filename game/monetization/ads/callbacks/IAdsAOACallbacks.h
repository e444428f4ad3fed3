#pragma once

#include "engine/base/Event.h"
#include "game/monetization/AdCachePlacementInfo.h"

// The app-open advert notices of the mediation service; a load failure
// carries no code, an open failure the service's own.
class IAdsAOACallbacks {
public:
    virtual ~IAdsAOACallbacks() = default;

    virtual engine::Event<>& OnAOALoadSuccessEvent() = 0;
    virtual engine::Event<>& OnAOALoadFailedEvent() = 0;
    virtual engine::Event<>& OnAOAOpenedEvent() = 0;
    virtual engine::Event<int>& OnAOAErrorEvent() = 0;
    virtual engine::Event<>& OnAOAClosedEvent() = 0;
    virtual engine::Event<AdCachePlacementInfo>& OnAOAPayReceivedEvent() = 0;
    virtual void SetCachePlacementInfo(const AdCachePlacementInfo& placementInfo) = 0;
};

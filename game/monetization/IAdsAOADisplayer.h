#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "game/monetization/AdCachePlacementInfo.h"

// Shows app-open adverts by placement. The game always passes false for
// ignoreAdsRemoved.
class IAdsAOADisplayer {
public:
    virtual ~IAdsAOADisplayer() = default;

    virtual bool CanDisplayAd(const std::string& placementName, bool ignoreAdsRemoved) = 0;
    // True when the advert was shown.
    virtual engine::Task<bool> DisplayAd(const std::string& placementName, bool ignoreAdsRemoved) = 0;
    virtual engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placementInfo,
                                         bool ignoreAdsRemoved) = 0;
};

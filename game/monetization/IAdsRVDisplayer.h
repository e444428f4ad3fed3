#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "game/monetization/AdCachePlacementInfo.h"

// Shows rewarded (true only when watched to the end) adverts by placement. The game always passes false for
// ignoreAdsRemoved.
class IAdsRVDisplayer {
public:
    virtual ~IAdsRVDisplayer() = default;

    virtual bool CanDisplayAd(const std::string& placementName, bool ignoreAdsRemoved) = 0;
    // True when the advert was shown.
    virtual engine::Task<bool> DisplayAd(const std::string& placementName, bool ignoreAdsRemoved) = 0;
    virtual engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placementInfo,
                                         bool ignoreAdsRemoved) = 0;
};

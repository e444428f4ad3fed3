#pragma once

#include <string>

#include "game/monetization/IAdsAOADisplayer.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "game/monetization/IAdsRVDisplayer.h"

// A displayer with no advert to show, for every kind: it can never display
// and answers false at once.
class NoAdsDisplayer : public IAdsIVDisplayer, public IAdsRVDisplayer, public IAdsAOADisplayer {
public:
    bool CanDisplayAd(const std::string& placementName, bool ignoreAdsRemoved) override;
    engine::Task<bool> DisplayAd(const std::string& placementName, bool ignoreAdsRemoved) override;
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placementInfo, bool ignoreAdsRemoved) override;
};

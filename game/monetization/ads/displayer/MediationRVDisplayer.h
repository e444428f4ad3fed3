#pragma once

#include "game/monetization/ads/displayer/AdsRVDisplayer.h"

// Rewarded adverts through the ad-mediation service: a display it may not
// show answers false at once; one it may is counted, shown and awaited.
class MediationRVDisplayer : public AdsRVDisplayer {
public:
    static void describe(engine::TypeBuilder<MediationRVDisplayer>& type);

    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placementInfo, bool ignoreRVAdsRemoved) override;
    using AdsDisplayerBase::DisplayAd;

protected:
    void DisplayAdSDKCall(const std::string& placementName) override;
};

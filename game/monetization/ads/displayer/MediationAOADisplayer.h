#pragma once

#include "game/monetization/ads/displayer/AdsAOADisplayer.h"

// App-open adverts through the ad-mediation service: a display is counted,
// shown and awaited; whether it may show is the caller's question
// (CanDisplayAd).
class MediationAOADisplayer : public AdsAOADisplayer {
public:
    static void describe(engine::TypeBuilder<MediationAOADisplayer>& type);

    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placementInfo, bool ignoreIVAdsRemoved) override;
    using AdsDisplayerBase::DisplayAd;

protected:
    void DisplayAdSDKCall(const std::string& placementName) override;
};

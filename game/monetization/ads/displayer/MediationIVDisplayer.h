#pragma once

#include <memory>

#include "game/monetization/ads/callbacks/IAdsIVCallbacks.h"
#include "game/monetization/ads/displayer/AdsIVDisplayer.h"

// Interstitials through the ad-mediation service. A display is counted and
// shown (unless removed) and answers true at once; whether it may show is
// the caller's question (CanDisplayAd).
class MediationIVDisplayer : public AdsIVDisplayer {
public:
    static void describe(engine::TypeBuilder<MediationIVDisplayer>& type);

    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placementInfo, bool ignoreIVAdsRemoved) override;
    using AdsDisplayerBase::DisplayAd;
    void SetAdsFrecuencyLimit(int limitTime) override;

    std::shared_ptr<IAdsIVCallbacks> adsIVCallbacks;

protected:
    void DisplayAdSDKCall(const std::string& placementName) override;
};

#pragma once

#include <memory>

#include "game/monetization/ads/initializer/IAdsInitializer.h"
#include "game/monetization/ads/manager/AdsManagerBase.h"

// The advert manager over the ad-mediation service: an interstitial or an
// app-open advert counts as ready only once the service has answered its
// start-up; a rewarded one whenever the service has one.
class MediationAdsManager : public AdsManagerBase {
public:
    static void describe(engine::TypeBuilder<MediationAdsManager>& type);

    bool Initialized() const override;
    bool IsAOALoaded() const override;
    bool IsIVLoaded() const override;
    bool IsRVLoaded() const override;
    void OnLoadIV() override;
    void OnLoadRV() override;

    std::shared_ptr<IAdsInitializer> adsInitializer;
};

/*
 * Shows a rewarded advert through the service and returns whether the reward was granted. Unlike
 * the other two kinds, it checks CanDisplayAd itself.
 */
#include "game/monetization/ads/displayer/MediationRVDisplayer.h"

#include "game/monetization/ads/MediationSdk.h"

void MediationRVDisplayer::describe(engine::TypeBuilder<MediationRVDisplayer>& type)
{
    type.base<AdsRVDisplayer>("AdsRVDisplayer");
}

engine::Task<bool> MediationRVDisplayer::DisplayAd(const AdCachePlacementInfo& placementInfo,
                                                   bool ignoreRVAdsRemoved)
{
    rvCallbacks->SetCachePlacementInfo(placementInfo);
    const std::string placementName = placementInfo.placementName;
    // A refusal ends here, before BeforeDisplayAd, so no display is announced and the last
    // placement stays as it was.
    if (!CanDisplayAd(placementName, ignoreRVAdsRemoved)) {
        co_return false;
    }
    BeforeDisplayAd(placementName);
    co_return co_await DisplayAndWait(*LastDisplayedPlacement(), ignoreRVAdsRemoved);
}

void MediationRVDisplayer::DisplayAdSDKCall(const std::string& placementName)
{
    // A missing unit makes no call, leaving DisplayAndWait to time out with false.
    if (engine::AdvertUnit* rewarded = MediationSdk().unit(engine::AdvertKind::Rewarded)) {
        rewarded->show(placementName);
    }
}

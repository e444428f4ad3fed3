/*
 * Shows an app-open advert through the service and returns the base class's awaited answer. The
 * placement record is cached first, the display announced next, and the show call made last.
 */
#include "game/monetization/ads/displayer/MediationAOADisplayer.h"

#include "game/monetization/ads/MediationSdk.h"

void MediationAOADisplayer::describe(engine::TypeBuilder<MediationAOADisplayer>& type)
{
    type.base<AdsAOADisplayer>("AdsAOADisplayer");
}

engine::Task<bool> MediationAOADisplayer::DisplayAd(const AdCachePlacementInfo& placementInfo,
                                                    bool ignoreIVAdsRemoved)
{
    aoaCallbacks->SetCachePlacementInfo(placementInfo);
    BeforeDisplayAd(placementInfo.placementName);
    co_return co_await DisplayAndWait(*LastDisplayedPlacement(), ignoreIVAdsRemoved);
}

void MediationAOADisplayer::DisplayAdSDKCall(const std::string& placementName)
{
    // Without a unit nothing is shown, and the timeout already running in DisplayAndWait settles
    // the answer as false.
    if (engine::AdvertUnit* appOpen = MediationSdk().unit(engine::AdvertKind::AppOpen)) {
        appOpen->show(placementName);
    }
}

/*
 * Shows interstitials through the service without waiting for the outcome; listeners follow that
 * through the callbacks' events.
 */
#include "game/monetization/ads/displayer/MediationIVDisplayer.h"

#include "game/monetization/ads/MediationSdk.h"

void MediationIVDisplayer::describe(engine::TypeBuilder<MediationIVDisplayer>& type)
{
    type.base<AdsIVDisplayer>("AdsIVDisplayer").inject(&MediationIVDisplayer::adsIVCallbacks);
}

engine::Task<bool> MediationIVDisplayer::DisplayAd(const AdCachePlacementInfo& placementInfo,
                                                   bool ignoreIVAdsRemoved)
{
    // Cached before the show call, so a paid notice for this advert finds its own placement.
    adsIVCallbacks->SetCachePlacementInfo(placementInfo);
    BeforeDisplayAd(placementInfo.placementName);
    // Removal skips just the show call; the display has already been announced above.
    if (ignoreIVAdsRemoved || !adsManager->IsIVAdsRemoved()) {
        DisplayAdSDKCall(*LastDisplayedPlacement());
    }
    // True does not mean an advert appeared: it is also the answer for a removed interstitial or a
    // missing unit.
    co_return true;
}

void MediationIVDisplayer::SetAdsFrecuencyLimit(int limitTime)
{
    limitTimeInSeconds = limitTime;
}

void MediationIVDisplayer::DisplayAdSDKCall(const std::string& placementName)
{
    if (engine::AdvertUnit* interstitial = MediationSdk().unit(engine::AdvertKind::Interstitial)) {
        interstitial->show(placementName);
    }
}

/*
 * Decides whether an interstitial may show, announcing a refusal as "NotCached" or "TooSoon"; a
 * service that has not started is refused without notice.
 */
#include "game/monetization/ads/displayer/AdsIVDisplayer.h"

void AdsIVDisplayer::describe(engine::TypeBuilder<AdsIVDisplayer>& type)
{
    type.base<AdsDisplayerBase>("AdsDisplayerBase")
        .field("limitTimeInSeconds", &AdsIVDisplayer::limitTimeInSeconds);
}

bool AdsIVDisplayer::CanDisplayAd(const std::string& placementName, bool)
{
    if (!adsManager->Initialized()) {
        return false;
    }
    if (adsManager->IsIVAdsRemoved()) {
        return true;
    }
    if (!adsManager->IsIVLoaded()) {
        DisplayAdAttempt(placementName, "NotCached");
        return false;
    }
    // The limit itself is still too soon: at 30 seconds, 30 elapsed fails this test and 31 passes.
    if (adsManager->ElapsedTimeWithoutDisplayingAds() > limitTimeInSeconds) {
        return true;
    }
    if (adsManager->DisplayedIVAmount() == 0 && adsManager->DisplayedRVAmount() == 0) {
        return true;
    }
    DisplayAdAttempt(placementName, "TooSoon");
    return false;
}

#include "game/monetization/ads/displayer/AdsDisplayerBase.h"

#include "engine/base/Log.h"

void AdsDisplayerBase::describe(engine::TypeBuilder<AdsDisplayerBase>& type)
{
    type.inject(&AdsDisplayerBase::adsManager);
}

void AdsDisplayerBase::BeforeDisplayAd(const std::string& placementName)
{
    lastDisplayedPlacement = placementName;
    onDisplayAd_.raise(placementName);
}

engine::Task<bool> AdsDisplayerBase::DisplayAd(const std::string& placementName, bool ignoreAdsRemoved)
{
    AdCachePlacementInfo placementInfo;
    placementInfo.placementName = placementName;
    return DisplayAd(placementInfo, ignoreAdsRemoved);
}

void AdsDisplayerBase::DisplayAdAttempt(const std::string& attemptedPlacement, const std::string& reason)
{
    engine::Log::info("DisplayAdAttemp: PlacementName = " + attemptedPlacement + ", Reason = " + reason);
    onDisplayAdAttempt_.raise(attemptedPlacement, reason);
}

/*
 * Holds the shared bookkeeping of the displayers: the last placement, the display and refusal
 * events, and the list of displays still awaited. Derived classes take a display from
 * StartPendingDisplay and await it; onDestroy releases whatever is left.
 */
#include "game/monetization/ads/displayer/AdsDisplayerBase.h"

#include "engine/base/Log.h"

void AdsDisplayerBase::describe(engine::TypeBuilder<AdsDisplayerBase>& type)
{
    type.inject(&AdsDisplayerBase::adsManager);
}

void AdsDisplayerBase::BeforeDisplayAd(const std::string& placementName)
{
    // Stored before the raise, so a listener that reads LastDisplayedPlacement gets the new name.
    lastDisplayedPlacement = placementName;
    onDisplayAd_.raise(placementName);
}

engine::Task<bool> AdsDisplayerBase::DisplayAd(const std::string& placementName, bool ignoreAdsRemoved)
{
    AdCachePlacementInfo placementInfo;
    placementInfo.placementName = placementName;
    return DisplayAd(placementInfo, ignoreAdsRemoved);
}

std::shared_ptr<PendingAdvertDisplay> AdsDisplayerBase::StartPendingDisplay()
{
    // Prunes on each start: with two settled displays and one waiting, the list shrinks to one and
    // then grows to two.
    std::erase_if(pendingDisplays_, [](const std::weak_ptr<PendingAdvertDisplay>& display) {
        const std::shared_ptr<PendingAdvertDisplay> held = display.lock();
        return !held || !held->IsPending();
    });
    auto display = std::make_shared<PendingAdvertDisplay>();
    // Held weakly, so the list does not keep a finished display alive.
    pendingDisplays_.push_back(display);
    return display;
}

void AdsDisplayerBase::onDestroy()
{
    for (const std::weak_ptr<PendingAdvertDisplay>& display : pendingDisplays_) {
        if (const std::shared_ptr<PendingAdvertDisplay> held = display.lock()) {
            held->Settle(false);
        }
    }
    pendingDisplays_.clear();
}

void AdsDisplayerBase::DisplayAdAttempt(const std::string& attemptedPlacement, const std::string& reason)
{
    engine::Log::info("DisplayAdAttemp: PlacementName = " + attemptedPlacement + ", Reason = " + reason);
    onDisplayAdAttempt_.raise(attemptedPlacement, reason);
}

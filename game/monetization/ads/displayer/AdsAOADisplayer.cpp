/*
 * Decides whether an app-open advert may show, and turns its later notices into one awaited true
 * or false. DisplayAndWait shares a pending display among the closed, error, opened and timeout
 * handlers; the first to settle it fixes the answer. The handlers must be subscribed before the
 * show call, and they are removed once the answer is in.
 */
#include "game/monetization/ads/displayer/AdsAOADisplayer.h"

#include "engine/base/Log.h"
#include "game/monetization/ads/displayer/PendingAdvertDisplay.h"

void AdsAOADisplayer::describe(engine::TypeBuilder<AdsAOADisplayer>& type)
{
    type.base<AdsDisplayerBase>("AdsDisplayerBase").inject(&AdsAOADisplayer::aoaCallbacks);
}

bool AdsAOADisplayer::CanDisplayAd(const std::string&, bool)
{
    if (!adsManager->Initialized()) {
        return false;
    }
    // Asked before readiness: with adverts removed none need be loaded, and DisplayAndWait then
    // answers true without a show call, unless told to ignore the removal.
    if (adsManager->IsIVAdsRemoved()) {
        return true;
    }
    return adsManager->IsAOALoaded();
}

engine::Task<bool> AdsAOADisplayer::DisplayAndWait(std::string placementName, bool ignoreIVAdsRemoved)
{
    const std::shared_ptr<PendingAdvertDisplay> display = StartPendingDisplay();
    // Held for the wait: the callbacks object is the run's, not the caller's.
    const std::shared_ptr<IAdsAOACallbacks> callbacks = aoaCallbacks;
    const engine::Lifetime owner = lifetime();

    const engine::Subscription closed = callbacks->OnAOAClosedEvent().subscribe(
        [display] {
            // An event that comes after the display was settled, say a close after a timeout, must
            // not change the answer.
            if (display->IsPending()) {
                engine::Log::info("[ADS] AOA Closed Event received!");
                display->Settle(true);
            }
        },
        owner);
    const engine::Subscription failure = callbacks->OnAOAErrorEvent().subscribe(
        [display](int) {
            if (display->IsPending()) {
                engine::Log::info("[ADS] AOA Failed Event received!");
                display->Settle(false);
            }
        },
        owner);
    const engine::Subscription opened = callbacks->OnAOAOpenedEvent().subscribe(
        [display] {
            // Opening ends the timeout but settles nothing; otherwise an advert left open past the
            // ten seconds would be answered false while still on screen.
            if (display->IsPending() && display->CancelTimeout()) {
                engine::Log::info("[ADS] AOA Cancel Timeout.");
            }
        },
        owner);

    if (ignoreIVAdsRemoved || !adsManager->IsIVAdsRemoved()) {
        // Started before the show call, so that an opened notice arriving during that call finds a
        // timeout to cancel.
        display->StartTimeout([display] {
            if (display->IsPending()) {
                engine::Log::info("[ADS] AOA Timed out!");
                display->Settle(false);
            }
        });
        DisplayAdSDKCall(placementName);
    } else {
        display->Settle(true);
    }

    const bool answer = co_await display->Answer();
    // These handlers are owned by the displayer, not by this wait, so without removal they would
    // pile up with each display.
    callbacks->OnAOAClosedEvent().unsubscribe(closed);
    callbacks->OnAOAErrorEvent().unsubscribe(failure);
    callbacks->OnAOAOpenedEvent().unsubscribe(opened);
    co_return answer;
}

/*
 * Decides whether a rewarded advert may show, and reduces its notices to one awaited answer. In
 * DisplayAndWait the reward, error, close and timeout handlers compete to settle a shared pending
 * display, and the first one wins. A close does not settle it directly but starts a short delay,
 * because the reward may arrive on either side of the close. The handlers are attached before the
 * show call and detached after the answer.
 */
#include "game/monetization/ads/displayer/AdsRVDisplayer.h"

#include "engine/base/Log.h"
#include "game/foundation/utils/time/TaskDelay.h"
#include "game/monetization/ads/displayer/PendingAdvertDisplay.h"

void AdsRVDisplayer::describe(engine::TypeBuilder<AdsRVDisplayer>& type)
{
    type.base<AdsDisplayerBase>("AdsDisplayerBase").inject(&AdsRVDisplayer::rvCallbacks);
}

bool AdsRVDisplayer::CanDisplayAd(const std::string& placementName, bool ignoreAdsRemoved)
{
    if (!adsManager->Initialized()) {
        return false;
    }
    // With removal in force no advert has to be loaded, as DisplayAndWait then grants the reward
    // without showing one. When removal is ignored, readiness decides.
    if (!ignoreAdsRemoved && adsManager->IsRVAdsRemoved()) {
        return true;
    }
    if (adsManager->IsRVLoaded()) {
        return true;
    }
    DisplayAdAttempt(placementName, "NotCached");
    return false;
}

engine::Task<bool> AdsRVDisplayer::DisplayAndWait(std::string placementName, bool ignoreAdsRemoved)
{
    const std::shared_ptr<PendingAdvertDisplay> display = StartPendingDisplay();
    // Held for the wait: the callbacks object is the run's, not the caller's.
    const std::shared_ptr<IAdsRVCallbacks> callbacks = rvCallbacks;
    const engine::Lifetime owner = lifetime();

    const engine::Subscription reward = callbacks->OnRVRewardReceivedEvent().subscribe(
        [display](bool earned) {
            if (display->IsPending()) {
                engine::Log::info("[ADS] RV Reward Received!");
                display->Settle(earned);
            }
        },
        owner);
    const engine::Subscription failure = callbacks->OnRVErrorEvent().subscribe(
        [display](int) {
            if (display->IsPending()) {
                engine::Log::info("[ADS] RV Failed Received!");
                display->Settle(false);
            }
        },
        owner);
    const engine::Subscription opened = callbacks->OnRVOpenedEvent().subscribe(
        [display] {
            // Stops the timeout while the display stays pending. Left running, it would answer
            // false for an advert watched for longer than ten seconds.
            if (display->IsPending() && display->CancelTimeout()) {
                engine::Log::info("[ADS] RV Cancel Timeout.");
            }
        },
        owner);
    // Closed without the reward: the reward may still follow the close, so
    // the answer waits a moment before it is false.
    const engine::Subscription closed = callbacks->OnRVClosedEvent().subscribe(
        [display] {
            // The reward came first and has already settled the display, so there is nothing to
            // wait for.
            if (!display->IsPending()) {
                return;
            }
            // The delay is never cancelled; it checks again when it ends. A reward 200 ms after
            // the close settles true, and at 500 ms this finds nothing pending. With no reward by
            // then, the answer is false.
            TaskDelay::DelayCall(
                [display] {
                    if (display->IsPending()) {
                        engine::Log::info("[ADS] RV Closed without reward.");
                        display->Settle(false);
                    }
                },
                kRewardGraceMilliseconds, {}, 1)
                .forget();
        },
        owner);

    if (ignoreAdsRemoved || !adsManager->IsRVAdsRemoved()) {
        // Runs before the show call, so that an advert opening during the call can cancel it. It
        // also gives an answer when the call leads to no notice.
        display->StartTimeout([display] {
            if (display->IsPending()) {
                engine::Log::info("[ADS] RV Timed out!");
                display->Settle(false);
            }
        });
        DisplayAdSDKCall(placementName);
    } else {
        // Nothing is shown, so no event will come; the answer is settled before the wait below.
        display->Settle(true);
    }

    const bool answer = co_await display->Answer();
    // The subscriptions last as long as the displayer unless removed, and would otherwise gather
    // with each display.
    callbacks->OnRVRewardReceivedEvent().unsubscribe(reward);
    callbacks->OnRVErrorEvent().unsubscribe(failure);
    callbacks->OnRVOpenedEvent().unsubscribe(opened);
    callbacks->OnRVClosedEvent().unsubscribe(closed);
    co_return answer;
}

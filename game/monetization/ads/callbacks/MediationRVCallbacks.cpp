/*
 * Relays the rewarded advert unit's notices as game events, after one subscription and a first
 * load request in InitializeCallbacks. Earning the reward and closing the advert are separate
 * notices, raised as separate events in whatever order the unit reports them; a displayer that
 * needs a single answer has to combine them itself. Failures carry the service's code, and a paid
 * impression completes the cached placement record before it is announced.
 */
#include "game/monetization/ads/callbacks/MediationRVCallbacks.h"

#include "engine/base/Log.h"
#include "game/monetization/ads/MediationSdk.h"

void MediationRVCallbacks::describe(engine::TypeBuilder<MediationRVCallbacks>& type)
{
    type.base<AdsRVCallbacksBase>("AdsRVCallbacksBase");
}

void MediationRVCallbacks::InitializeCallbacks()
{
    engine::AdvertUnit* rewarded = MediationSdk().unit(engine::AdvertKind::Rewarded);
    // Without this check a second call would add a second set of handlers, and one earned reward
    // would be raised twice. A missing unit leaves the flag unset, so the call can be repeated.
    if (!rewarded || listening_) {
        return;
    }
    listening_ = true;
    // Ties the subscriptions to this object, which the handlers reach through a bare pointer.
    const engine::Lifetime owner = lifetime();
    rewarded->loaded().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnRewardAdLoadedEvent event received");
            OnRVLoadedEvent().raise();
        },
        owner);
    rewarded->loadFailed().subscribe([this](const engine::AdvertError& error) { OnLoadFailed(error); },
                                     owner);
    rewarded->opened().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnRewardAdOpenedEvent event received");
            OnRVOpenedEvent().raise();
        },
        owner);
    rewarded->openFailed().subscribe([this](const engine::AdvertError& error) { OnOpenFailed(error); },
                                     owner);
    rewarded->closed().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnRewardAdClosedEvent event received");
            OnRVClosedEvent().raise();
        },
        owner);
    rewarded->earned().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnRewardAdEarnedEvent event received");
            // Losing the reward has no notice of its own: listeners must infer it from a close
            // that no reward accompanies.
            OnRVRewardReceivedEvent().raise(true);
        },
        owner);
    rewarded->paid().subscribe([this](const std::optional<engine::AdvertValue>& value,
                                      const std::string& placement) { OnPaid(value, placement); },
                               owner);
    // Requested only once all seven handlers are attached, so that neither success nor failure of
    // this load goes unheard.
    rewarded->load();
}

void MediationRVCallbacks::OnLoadFailed(const engine::AdvertError& error)
{
    engine::Log::info("[Mediation] OnRewardAdLoadFailedEvent event received with error: " + error.message);
    OnRVLoadFailedEvent().raise(error.code);
}

void MediationRVCallbacks::OnOpenFailed(const engine::AdvertError& error)
{
    engine::Log::info("[Mediation] OnRewardAdOpenFailedEvent event received with error: " + error.message);
    OnRVErrorEvent().raise(error.code);
}

void MediationRVCallbacks::OnPaid(const std::optional<engine::AdvertValue>& value,
                                  const std::string& placement)
{
    engine::Log::info(MediationSdk().logTag() + "OnRewardAdPayRevenueEvent event received, adValue " +
                      (value ? value->text() : "is null"));
    // Must precede the raise, which sends this same record to the listeners.
    adCachePlacementInfo.CompletePaidImpression(value, placement);
    OnRVRewardAdPayReceivedEvent().raise(adCachePlacementInfo);
}

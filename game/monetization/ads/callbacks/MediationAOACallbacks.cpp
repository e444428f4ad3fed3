/*
 * Turns the notices of the service's app-open advert unit into the game's own events.
 * InitializeCallbacks finds the unit, subscribes to its six notices and asks for a first load;
 * after that the unit drives everything here. Loaded, opened and closed are passed on as they
 * come, while the two failures and the paid notice go through their own methods. A paid notice
 * also fills in the cached placement record before it is announced.
 */
#include "game/monetization/ads/callbacks/MediationAOACallbacks.h"

#include "engine/base/Log.h"
#include "game/monetization/ads/MediationSdk.h"

void MediationAOACallbacks::describe(engine::TypeBuilder<MediationAOACallbacks>& type)
{
    type.base<AdsAOACallbacksBase>("AdsAOACallbacksBase");
}

void MediationAOACallbacks::InitializeCallbacks()
{
    if (listening_) {
        return;
    }
    appOpenAd = MediationSdk().unit(engine::AdvertKind::AppOpen);
    // The flag is still false here, so a call made before the unit exists leaves a later call free
    // to try again.
    if (!appOpenAd) {
        return;
    }
    listening_ = true;
    // The handlers capture a bare this, so each subscription is tied to this object's lifetime.
    const engine::Lifetime owner = lifetime();
    appOpenAd->loaded().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnAppOpenAdLoadedEvent event received");
            OnAOALoadSuccessEvent().raise();
        },
        owner);
    appOpenAd->loadFailed().subscribe([this](const engine::AdvertError& error) { OnLoadFailed(error); },
                                      owner);
    appOpenAd->opened().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnAppOpenAdOpenedEvent event received");
            OnAOAOpenedEvent().raise();
        },
        owner);
    appOpenAd->openFailed().subscribe([this](const engine::AdvertError& error) { OnOpenFailed(error); },
                                      owner);
    appOpenAd->closed().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnAppOpenAdClosedEvent event received");
            OnAOAClosedEvent().raise();
        },
        owner);
    appOpenAd->paid().subscribe([this](const std::optional<engine::AdvertValue>& value,
                                       const std::string& placement) { OnPaid(value, placement); },
                                owner);
    // Asked for last, so that the handlers are in place before any outcome of this load can
    // arrive.
    appOpenAd->load();
}

void MediationAOACallbacks::OnLoadFailed(const engine::AdvertError& error)
{
    engine::Log::info("[Mediation] OnAppOpenAdLoadFailedEvent event received with error: " + error.message);
    OnAOALoadFailedEvent().raise();
}

void MediationAOACallbacks::OnOpenFailed(const engine::AdvertError& error)
{
    engine::Log::info("[Mediation] OnAppOpenAdOpenFailedEvent event received with error: " + error.message);
    OnAOAErrorEvent().raise(error.code);
}

void MediationAOACallbacks::OnPaid(const std::optional<engine::AdvertValue>& value,
                                   const std::string& placement)
{
    engine::Log::info(MediationSdk().logTag() + "OnAppOpenAdPayRevenueEvent event received, adValue " +
                      (value ? value->text() : "is null"));
    // Completed before the raise, because listeners receive the record itself. An absent value is
    // handed on too, so the event is raised even then.
    adCachePlacementInfo.CompletePaidImpression(value, placement);
    OnAOAPayReceivedEvent().raise(adCachePlacementInfo);
}

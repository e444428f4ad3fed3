/*
 * Relays the interstitial advert unit's notices as game events. InitializeCallbacks subscribes to
 * the unit once and requests the first advert; the unit's notices then reach the lambdas or the
 * private handlers, which log them and raise the matching event. Both failures pass on the
 * service's code, with the message going to the log alone. A paid impression is joined with the
 * placement record cached for the display before listeners hear of it.
 */
#include "game/monetization/ads/callbacks/MediationIVCallbacks.h"

#include "engine/base/Log.h"
#include "game/monetization/ads/MediationSdk.h"

void MediationIVCallbacks::describe(engine::TypeBuilder<MediationIVCallbacks>& type)
{
    type.base<AdsIVCallbacksBase>("AdsIVCallbacksBase");
}

void MediationIVCallbacks::InitializeCallbacks()
{
    engine::AdvertUnit* interstitial = MediationSdk().unit(engine::AdvertKind::Interstitial);
    // Leaving here also skips the load below, so a repeated call requests no extra advert. When
    // the unit is missing the flag stays false and a later call can still subscribe.
    if (!interstitial || listening_) {
        return;
    }
    listening_ = true;
    // Passed with each subscription, since the handlers use this without owning the object.
    const engine::Lifetime owner = lifetime();
    interstitial->loaded().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnInterstitialAdLoadedEvent event received");
            OnIVLoadedEvent().raise();
        },
        owner);
    interstitial->loadFailed().subscribe([this](const engine::AdvertError& error) { OnLoadFailed(error); },
                                         owner);
    interstitial->opened().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnInterstitialAdOpenedEvent event received");
            OnIVOpenedEvent().raise();
        },
        owner);
    interstitial->openFailed().subscribe([this](const engine::AdvertError& error) { OnOpenFailed(error); },
                                         owner);
    interstitial->closed().subscribe(
        [this] {
            engine::Log::info("[Mediation] OnInterstitialAdClosedEvent event received");
            OnIVClosedEvent().raise();
        },
        owner);
    interstitial->paid().subscribe([this](const std::optional<engine::AdvertValue>& value,
                                          const std::string& placement) { OnPaid(value, placement); },
                                   owner);
    // Comes after the subscriptions; a load that finished earlier would have no one listening for
    // its result.
    interstitial->load();
}

void MediationIVCallbacks::OnLoadFailed(const engine::AdvertError& error)
{
    engine::Log::info("[Mediation] OnInterstitialAdLoadFailedEvent event received with error: " +
                      error.message);
    OnIVLoadFailedEvent().raise(error.code);
}

void MediationIVCallbacks::OnOpenFailed(const engine::AdvertError& error)
{
    engine::Log::info("[Mediation] OnInterstitialAdOpenFailedEvent event received with error: " +
                      error.message);
    OnIVErrorEvent().raise(error.code);
}

void MediationIVCallbacks::OnPaid(const std::optional<engine::AdvertValue>& value,
                                  const std::string& placement)
{
    engine::Log::info(MediationSdk().logTag() + "OnInterstitialAdPayRevenueEvent event received, adValue " +
                      (value ? value->text() : "is null"));
    // The value is optional and is not checked here: with none, the log says "is null", and the
    // record is still passed through completion and announced.
    adCachePlacementInfo.CompletePaidImpression(value, placement);
    OnIVPayReceivedEvent().raise(adCachePlacementInfo);
}

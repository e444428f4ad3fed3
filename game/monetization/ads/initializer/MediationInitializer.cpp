/*
 * Waits out the start delay, then lets the base class choose between a fresh start, through
 * InitializeCustom, and reporting an earlier one. Both routes meet in OnInitializeAds, which
 * settles this initializer's state once and passes the outcome to the base class's events.
 * serviceAnswer_ holds the one subscription to the service while its answer is awaited.
 */
#include "game/monetization/ads/initializer/MediationInitializer.h"

#include "engine/base/Log.h"
#include "game/monetization/ads/MediationSdk.h"

void MediationInitializer::describe(engine::TypeBuilder<MediationInitializer>& type)
{
    type.base<AdsInitializerBase>("AdsInitializerBase");
}

void MediationInitializer::start()
{
    startRoutine(StartAfterDelay());
}

engine::Routine MediationInitializer::StartAfterDelay()
{
    co_await engine::wait::realtime(kStartDelaySeconds);
    InitializeAds();
}

void MediationInitializer::InitializeCustom()
{
    // Subscribing comes before initialize(), so an answer raised during that call is still heard.
    ListenToService();
    engine::AdvertMediation& sdk = MediationSdk();
    sdk.setPrivacyDialogEnabled(false);
    sdk.setGdprConsent(true);
    sdk.setCoppaApplies(false);
    sdk.setCcpaOptOut(false);
    sdk.initialize();
}

void MediationInitializer::ReportOutcomeOfEarlierStart()
{
    switch (MediationSdk().initialisation()) {
    case engine::AdvertInitialisation::Succeeded:
        OnInitializeAds(true);
        break;
    case engine::AdvertInitialisation::Failed:
        OnInitializeAds(false);
        break;
    // No outcome can be read yet, so OnInitializeAds runs later, from the subscription.
    case engine::AdvertInitialisation::NotStarted:
    case engine::AdvertInitialisation::Running:
        ListenToService();
        break;
    }
}

// Once: a start asked for again while the answer is on its way is answered
// by that same answer.
void MediationInitializer::ListenToService()
{
    if (serviceAnswer_.valid()) {
        return;
    }
    serviceAnswer_ = MediationSdk().initialised().subscribe(
        [this](bool success, const engine::AdvertError& error) { OnInitializeMAS(success, error); },
        lifetime());
}

void MediationInitializer::OnInitializeMAS(bool success, const engine::AdvertError&)
{
    engine::Log::info("[ADS] MAS initialized successfully");
    OnInitializeAds(success);
}

void MediationInitializer::OnInitializeAds(bool success)
{
    // The first outcome wins; a repeated answer raises no second event.
    if (isInitialized_) {
        return;
    }
    MediationSdk().initialised().unsubscribe(serviceAnswer_);
    // Set before the events are raised, so a handler that asks Initialized() already gets true.
    isInitialized_ = true;
    AdsInitializerBase::OnInitializeAds(success);
}

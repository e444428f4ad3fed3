#pragma once

#include "engine/base/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/AdvertError.h"
#include "game/monetization/ads/initializer/AdsInitializerBase.h"

// Starts the ad-mediation service a second of real time after it starts,
// with the privacy dialog off, GDPR consent given and COPPA and CCPA off.
// Initialized turns true when the service answers, also on a failure. Its
// listening to the service ends with it.
class MediationInitializer : public AdsInitializerBase {
public:
    static constexpr double kStartDelaySeconds = 1.0;

    static void describe(engine::TypeBuilder<MediationInitializer>& type);

    void start() override;

    void InitializeCustom() override;
    void OnInitializeAds(bool success) override;

protected:
    bool isInitialized() const override { return isInitialized_; }
    void ReportOutcomeOfEarlierStart() override;

private:
    engine::Routine StartAfterDelay();
    void ListenToService();
    void OnInitializeMAS(bool success, const engine::AdvertError& error);

    bool isInitialized_ = false;
    engine::Subscription serviceAnswer_;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/monetization/ads/initializer/IAdsInitializer.h"

// The start-up of the advert service, once per run of the process: the
// first InitializeAds starts the service; a later one, from this or another
// initializer, reports the service's outcome once it is known.
class AdsInitializerBase : public engine::Component, public IAdsInitializer {
public:
    static void describe(engine::TypeBuilder<AdsInitializerBase>& type);

    bool Initialized() const override { return isInitialized(); }
    engine::Event<>& OnInitializeSuccessEvent() override { return onInitializeSuccess_; }
    engine::Event<>& OnInitializeFailedEvent() override { return onInitializeFailed_; }
    void InitializeAds() override;
    void OnInitializeAds(bool success) override;

protected:
    virtual bool isInitialized() const = 0;
    // Another start of the service is under way or done: report its
    // outcome now when it is known, else when it comes.
    virtual void ReportOutcomeOfEarlierStart() = 0;

private:
    engine::Event<> onInitializeSuccess_;
    engine::Event<> onInitializeFailed_;
};

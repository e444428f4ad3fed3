/*
 * Owns one event for each app-open notice and hands it out by reference, so whoever raises it and
 * whoever listens share the same object. This class raises none of them itself.
 */
#pragma once

#include "engine/base/Event.h"
#include "game/monetization/ads/callbacks/AdsCallbacksBase.h"
#include "game/monetization/ads/callbacks/IAdsAOACallbacks.h"

// The app-open advert notices and the record of the last display request.
class AdsAOACallbacksBase : public AdsCallbacksBase, public IAdsAOACallbacks {
public:
    static void describe(engine::TypeBuilder<AdsAOACallbacksBase>& type);

    engine::Event<>& OnAOALoadSuccessEvent() override { return onLoadSuccess_; }
    // Carries no value, so a listener learns that loading failed but not why.
    engine::Event<>& OnAOALoadFailedEvent() override { return onLoadFailed_; }
    engine::Event<>& OnAOAOpenedEvent() override { return onOpened_; }
    engine::Event<>& OnAOAClosedEvent() override { return onClosed_; }
    engine::Event<int>& OnAOAErrorEvent() override { return onError_; }
    engine::Event<AdCachePlacementInfo>& OnAOAPayReceivedEvent() override { return onPayReceived_; }

    void SetCachePlacementInfo(const AdCachePlacementInfo& placementInfo) override;

    // Overwritten by each SetCachePlacementInfo; default-constructed until the first.
    AdCachePlacementInfo adCachePlacementInfo;

private:
    // These live inside the object, so a reference handed out must not outlive it.
    engine::Event<> onLoadSuccess_;
    engine::Event<> onLoadFailed_;
    engine::Event<> onOpened_;
    engine::Event<> onClosed_;
    engine::Event<int> onError_;
    engine::Event<AdCachePlacementInfo> onPayReceived_;
};

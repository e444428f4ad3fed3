/*
 * Owns the interstitial events and hands each out by reference, so that raisers and listeners meet
 * at the same object. It raises none itself, and the placement record is kept apart from the
 * events.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "game/monetization/ads/callbacks/AdsCallbacksBase.h"
#include "game/monetization/ads/callbacks/IAdsIVCallbacks.h"

// The interstitial notices and the record of the last display request.
class AdsIVCallbacksBase : public AdsCallbacksBase, public IAdsIVCallbacks {
public:
    static void describe(engine::TypeBuilder<AdsIVCallbacksBase>& type);

    engine::Event<>& OnIVLoadedEvent() override { return onLoaded_; }
    // Carries an int with the failure, as OnIVErrorEvent does; the two are separate events, so a
    // listener for both must subscribe twice.
    engine::Event<int>& OnIVLoadFailedEvent() override { return onLoadFailed_; }
    engine::Event<>& OnIVOpenedEvent() override { return onOpened_; }
    engine::Event<>& OnIVClosedEvent() override { return onClosed_; }
    engine::Event<int>& OnIVErrorEvent() override { return onError_; }
    engine::Event<AdCachePlacementInfo>& OnIVPayReceivedEvent() override { return onPayReceived_; }
    // Never raised.
    engine::Event<>& OnIVStartedEvent() { return onStarted_; }
    engine::Event<std::string, std::string>& OnIVShowAttemptEvent() { return onShowAttempt_; }

    void SetCachePlacementInfo(const AdCachePlacementInfo& placementInfo) override;

    // Holds one request only: a second SetCachePlacementInfo replaces the first, and no event
    // announces it.
    AdCachePlacementInfo adCachePlacementInfo;

private:
    engine::Event<> onLoaded_;
    engine::Event<int> onLoadFailed_;
    engine::Event<> onStarted_;
    engine::Event<> onClosed_;
    engine::Event<int> onError_;
    engine::Event<std::string, std::string> onShowAttempt_;
    engine::Event<> onOpened_;
    engine::Event<AdCachePlacementInfo> onPayReceived_;
};

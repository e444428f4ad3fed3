/*
 * Owns the rewarded-advert events and hands each out by reference, so that raisers and listeners
 * meet at the same object. It raises none itself; the placement record is set separately and
 * triggers nothing.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "game/monetization/ads/callbacks/AdsCallbacksBase.h"
#include "game/monetization/ads/callbacks/IAdsRVCallbacks.h"

// The rewarded-advert notices and the record of the last display request.
class AdsRVCallbacksBase : public AdsCallbacksBase, public IAdsRVCallbacks {
public:
    static void describe(engine::TypeBuilder<AdsRVCallbacksBase>& type);

    engine::Event<>& OnRVLoadedEvent() override { return onLoaded_; }
    engine::Event<int>& OnRVLoadFailedEvent() override { return onLoadFailed_; }
    engine::Event<>& OnRVOpenedEvent() override { return onOpened_; }
    engine::Event<int>& OnRVErrorEvent() override { return onError_; }
    // Carries no value, so a listener cannot tell from the close alone whether the reward was
    // earned. It has to follow OnRVRewardReceivedEvent as well.
    engine::Event<>& OnRVClosedEvent() override { return onClosed_; }
    engine::Event<bool>& OnRVRewardReceivedEvent() override { return onRewardReceived_; }
    engine::Event<bool>& OnRVAvailableEvent() override { return onAvailable_; }
    engine::Event<AdCachePlacementInfo>& OnRVRewardAdPayReceivedEvent() override { return onPayReceived_; }
    // Never raised.
    engine::Event<std::string>& OnRVShowAttemptEvent() { return onShowAttempt_; }

    void SetCachePlacementInfo(const AdCachePlacementInfo& placementInfo) override;

    // Replaced whole by each SetCachePlacementInfo, so it tells of the latest request only.
    AdCachePlacementInfo adCachePlacementInfo;

private:
    // Subscribers reach these through references, so the events must not be used after this object
    // is gone.
    engine::Event<> onLoaded_;
    engine::Event<int> onLoadFailed_;
    engine::Event<> onOpened_;
    engine::Event<int> onError_;
    engine::Event<> onClosed_;
    engine::Event<bool> onRewardReceived_;
    engine::Event<std::string> onShowAttempt_;
    engine::Event<bool> onAvailable_;
    engine::Event<AdCachePlacementInfo> onPayReceived_;
};

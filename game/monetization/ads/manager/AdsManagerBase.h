#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/utils/datastructures/MethodReuniter.h"
#include "game/monetization/IAdsAOADisplayer.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "game/monetization/IAdsManager.h"
#include "game/monetization/IAdsRVDisplayer.h"
#include "game/monetization/ads/callbacks/IAdsIVCallbacks.h"
#include "game/monetization/ads/callbacks/IAdsRVCallbacks.h"

// The advert counters, the game time of the last interstitial and rewarded
// requests and the removal conditions; it asks for the next interstitial or
// rewarded advert whenever one closes or fails to open. Counters and
// conditions last for the run and are never stored.
//
// The displayers are given the manager when they are made, so the manager
// finds them when it starts, once the container has made them all, rather
// than by injection (which would need each before the other).
class AdsManagerBase : public engine::Component, public IAdsManager {
public:
    static void describe(engine::TypeBuilder<AdsManagerBase>& type);

    void awake() override;
    void start() override;

    int DisplayedIVAmount() const override { return displayedIVAmount; }
    int DisplayedRVAmount() const override { return displayedRVAmount; }
    int DisplayedAOAAmount() const override { return displayedAOAAmount; }
    int ElapsedTimeWithoutDisplayingAds() const override;
    bool IsIVAdsRemoved() const override;
    bool IsRVAdsRemoved() const override;
    void AddRemoveIVAdsOption(RemoveOption option) override;
    void AddRemoveRVAdsOption(RemoveOption option) override;

    // The requests the displayers announce; the placement is not used.
    void OnDisplayIV(const std::string& placementName);
    void OnDisplayRV(const std::string& placementName);
    void OnDisplayAOA(const std::string& placementName);
    // Ask the service for the next advert of that kind.
    virtual void OnLoadIV() = 0;
    virtual void OnLoadRV() = 0;

    std::shared_ptr<IAdsIVCallbacks> interstitialCallbacks;
    std::shared_ptr<IAdsRVCallbacks> rewardedCallbacks;
    std::shared_ptr<IAdsAOADisplayer> adsAOADisplayer;
    std::shared_ptr<IAdsIVDisplayer> adsIVDisplayer;
    std::shared_ptr<IAdsRVDisplayer> adsRVDisplayer;

    int displayedIVAmount = 0;
    int displayedRVAmount = 0;
    int displayedAOAAmount = 0;
    int lastTimeRVDisplayedInSeconds = 0;
    int lastTimeIVDisplayedInSeconds = 0;

private:
    // Scaled game time since the start, to the nearest second (halves to even).
    static int NowInSeconds();
    void ListenToDisplayers();

    MethodReuniter<bool> removeIVAdsOptions;
    MethodReuniter<bool> removeRVAdsOptions;
};

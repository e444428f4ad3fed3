#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/monetization/IAdsDisplayer.h"
#include "game/monetization/IAdsManager.h"
#include "game/monetization/ads/displayer/PendingAdvertDisplay.h"

// What every displayer shares: the last placement asked for, the display
// and refusal notices, and the show call of its kind to the mediation
// service.
class AdsDisplayerBase : public engine::Component, public virtual IAdsDisplayer {
public:
    static void describe(engine::TypeBuilder<AdsDisplayerBase>& type);

    std::optional<std::string> LastDisplayedPlacement() const override { return lastDisplayedPlacement; }
    engine::Event<std::string>& OnDisplayAdEvent() override { return onDisplayAd_; }
    engine::Event<std::string, std::string>& OnDisplayAdAttemptEvent() override
    {
        return onDisplayAdAttempt_;
    }
    void BeforeDisplayAd(const std::string& placementName) override;
    // The placement alone, as a record with nothing else in it.
    engine::Task<bool> DisplayAd(const std::string& placementName, bool ignoreAdsRemoved) override;
    using IAdsDisplayer::DisplayAd;

    std::shared_ptr<IAdsManager> adsManager;
    std::optional<std::string> lastDisplayedPlacement;

protected:
    // A display awaited until its answer is settled or this displayer goes,
    // whichever comes first: a displayer that goes settles its displays
    // false, so no wait outlives it (nor holds its frame at shutdown).
    std::shared_ptr<PendingAdvertDisplay> StartPendingDisplay();
    void onDestroy() override;

    // The mediation service's show call of this displayer's kind.
    virtual void DisplayAdSDKCall(const std::string& placementName) = 0;
    // A refusal: logged and announced.
    void DisplayAdAttempt(const std::string& attemptedPlacement, const std::string& reason);

private:
    engine::Event<std::string> onDisplayAd_;
    engine::Event<std::string, std::string> onDisplayAdAttempt_;
    std::vector<std::weak_ptr<PendingAdvertDisplay>> pendingDisplays_;
};

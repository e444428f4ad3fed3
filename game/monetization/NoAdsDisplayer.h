#pragma once

#include <optional>
#include <string>

#include "game/monetization/IAdsAOADisplayer.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "game/monetization/IAdsRVDisplayer.h"

// The displayer of a context that binds no advert module, for every kind:
// it can never display, answers false at once and announces nothing.
class NoAdsDisplayer : public IAdsIVDisplayer, public IAdsRVDisplayer, public IAdsAOADisplayer {
public:
    std::optional<std::string> LastDisplayedPlacement() const override { return std::nullopt; }
    engine::Event<std::string>& OnDisplayAdEvent() override { return onDisplayAd_; }
    engine::Event<std::string, std::string>& OnDisplayAdAttemptEvent() override
    {
        return onDisplayAdAttempt_;
    }
    void BeforeDisplayAd(const std::string&) override {}
    bool CanDisplayAd(const std::string& placementName, bool ignoreAdsRemoved) override;
    engine::Task<bool> DisplayAd(const std::string& placementName, bool ignoreAdsRemoved) override;
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placementInfo, bool ignoreAdsRemoved) override;
    void SetAdsFrecuencyLimit(int) override {}

private:
    engine::Event<std::string> onDisplayAd_;
    engine::Event<std::string, std::string> onDisplayAdAttempt_;
};

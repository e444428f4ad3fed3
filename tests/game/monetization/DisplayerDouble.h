#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "game/monetization/IAdsIVDisplayer.h"

namespace monetizationtest {

// The bookkeeping every displayer double shares: the last placement, the
// two notices and the frequency limit, kept as a displayer keeps them; the
// double itself answers CanDisplayAd and DisplayAd.
template <class Interface>
class DisplayerDouble : public Interface {
public:
    std::optional<std::string> LastDisplayedPlacement() const override { return lastPlacement; }
    engine::Event<std::string>& OnDisplayAdEvent() override { return displayAd_; }
    engine::Event<std::string, std::string>& OnDisplayAdAttemptEvent() override { return attempt_; }
    void BeforeDisplayAd(const std::string& placementName) override
    {
        lastPlacement = placementName;
        displayAd_.raise(placementName);
    }

    std::optional<std::string> lastPlacement;

private:
    engine::Event<std::string> displayAd_;
    engine::Event<std::string, std::string> attempt_;
};

// An interstitial double also keeps its frequency limit.
class IVDisplayerDouble : public DisplayerDouble<IAdsIVDisplayer> {
public:
    void SetAdsFrecuencyLimit(int limitTime) override { frequencyLimit = limitTime; }

    int frequencyLimit = 30;
};

} // namespace monetizationtest

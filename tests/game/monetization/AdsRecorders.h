#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "tests/game/monetization/DisplayerDouble.h"

// Test doubles of the advert side's ports: each keeps what it was told, in
// order, one line a request ("CanDisplayAd LOSE_LIFE").
namespace monetizationtest {

// An interstitial displayer that never has an advert, as the game's own.
class RecordingIVDisplayer : public IVDisplayerDouble {
public:
    bool CanDisplayAd(const std::string& placementName, bool) override
    {
        calls.push_back("CanDisplayAd " + placementName);
        return false;
    }
    engine::Task<bool> DisplayAd(const std::string& placementName, bool) override
    {
        calls.push_back("DisplayAd " + placementName);
        co_return false;
    }
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo& placementInfo, bool ignoreAdsRemoved) override
    {
        return DisplayAd(placementInfo.placementName, ignoreAdsRemoved);
    }

    std::vector<std::string> calls;
};

// The interstitial displayer, bound in a run's container before its scenes wake.
struct AdsRecorders {
    std::shared_ptr<RecordingIVDisplayer> interstitials = std::make_shared<RecordingIVDisplayer>();

    void bindTo(engine::Container& container) const
    {
        container.bind<IAdsIVDisplayer>().toInstance(interstitials);
    }
};

} // namespace monetizationtest

#pragma once

#include <memory>
#include <string>

#include "game/monetization/IAdsRVDisplayer.h"
#include "game/monetization/ads/callbacks/IAdsRVCallbacks.h"
#include "game/monetization/ads/displayer/AdsDisplayerBase.h"

// Rewarded adverts may show once the service has started and one is ready
// (or, unless ignored, when they are removed). A shown one is awaited: true
// when the reward is earned; false on an error, when it closes without the
// reward (after a short grace for a late reward) or when it has not opened
// within ten seconds of real time.
class AdsRVDisplayer : public AdsDisplayerBase, public IAdsRVDisplayer {
public:
    // How long a closed advert's reward may still come.
    static constexpr int kRewardGraceMilliseconds = 500;

    static void describe(engine::TypeBuilder<AdsRVDisplayer>& type);

    bool CanDisplayAd(const std::string& placementName, bool ignoreAdsRemoved) override;

    std::shared_ptr<IAdsRVCallbacks> rvCallbacks;

protected:
    engine::Task<bool> DisplayAndWait(std::string placementName, bool ignoreAdsRemoved);
};

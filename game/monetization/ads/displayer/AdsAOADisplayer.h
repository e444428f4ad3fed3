#pragma once

#include <memory>
#include <string>

#include "game/monetization/IAdsAOADisplayer.h"
#include "game/monetization/ads/callbacks/IAdsAOACallbacks.h"
#include "game/monetization/ads/displayer/AdsDisplayerBase.h"

// App-open adverts may show once the service has started and one is ready,
// or at once when interstitials are removed (which removes these too). A
// shown one is awaited: true when it closes; false on an error or when it
// has not opened within ten seconds of real time.
class AdsAOADisplayer : public AdsDisplayerBase, public IAdsAOADisplayer {
public:
    static void describe(engine::TypeBuilder<AdsAOADisplayer>& type);

    bool CanDisplayAd(const std::string& placementName, bool ignoreAdsRemoved) override;

    std::shared_ptr<IAdsAOACallbacks> aoaCallbacks;

protected:
    engine::Task<bool> DisplayAndWait(std::string placementName, bool ignoreAdsRemoved);
};

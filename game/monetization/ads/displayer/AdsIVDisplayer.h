#pragma once

#include "game/monetization/IAdsIVDisplayer.h"
#include "game/monetization/ads/displayer/AdsDisplayerBase.h"

// Interstitials may show once the service has started, an advert is ready
// and more than the frequency limit has passed since the older of the last
// interstitial and rewarded requests (or none was made yet). Removed
// interstitials always may: they are counted, not shown.
class AdsIVDisplayer : public AdsDisplayerBase, public IAdsIVDisplayer {
public:
    static void describe(engine::TypeBuilder<AdsIVDisplayer>& type);

    bool CanDisplayAd(const std::string& placementName, bool ignoreAdsRemoved) override;

    int limitTimeInSeconds = 30;
};

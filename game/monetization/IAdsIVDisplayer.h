#pragma once

#include "game/monetization/IAdsDisplayer.h"

// Shows interstitial adverts, at most one per frequency limit. DisplayAd
// answers true at once: the advert is not awaited.
class IAdsIVDisplayer : public virtual IAdsDisplayer {
public:
    // The least number of seconds between two adverts.
    virtual void SetAdsFrecuencyLimit(int limitTime) = 0;
};

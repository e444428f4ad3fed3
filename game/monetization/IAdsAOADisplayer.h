#pragma once

#include "game/monetization/IAdsDisplayer.h"

// Shows app-open adverts. DisplayAd answers true when the advert closed (or
// at once, unless ignored, when interstitials are removed), false on an
// error or a time-out.
class IAdsAOADisplayer : public virtual IAdsDisplayer {};

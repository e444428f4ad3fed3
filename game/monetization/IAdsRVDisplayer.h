#pragma once

#include "game/monetization/IAdsDisplayer.h"

// Shows rewarded adverts. DisplayAd answers true when the reward was
// earned (or, unless ignored, when rewarded adverts are removed), false on
// a refusal, an error, a close without the reward or a time-out.
class IAdsRVDisplayer : public virtual IAdsDisplayer {};

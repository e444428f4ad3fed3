#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "game/monetization/IAdsRVDisplayer.h"

// Shows a rewarded advert at its placement some time after its start, as
// ShowIVOnStartDelayed does an interstitial, and logs whether the reward
// was earned.
class ShowRVOnStartDelayed : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShowRVOnStartDelayed>& type);

    void start() override;

    std::shared_ptr<IAdsRVDisplayer> adsRVDisplayer;
    float showAdDelay = 2.0f;
    std::string placementName = "Default";
    int delayRate = 1;

private:
    engine::Routine ShowAfterDelay();
};

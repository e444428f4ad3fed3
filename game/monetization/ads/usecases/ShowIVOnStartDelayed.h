#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "game/monetization/IAdsIVDisplayer.h"

// Shows an interstitial at its placement some time after its start: it
// waits showAdDelay seconds, then asks after delayRate seconds, and again
// after one second more each time, until the displayer accepts. All waits
// are real time.
class ShowIVOnStartDelayed : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShowIVOnStartDelayed>& type);

    void start() override;

    std::shared_ptr<IAdsIVDisplayer> adsIVDisplayer;
    float showAdDelay = 2.0f;
    std::string placementName = "Default";
    int delayRate = 1;

private:
    engine::Routine ShowAfterDelay();
};

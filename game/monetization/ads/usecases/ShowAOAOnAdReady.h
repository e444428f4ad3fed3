#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "game/monetization/IAdsAOADisplayer.h"
#include "game/monetization/IAdsManager.h"

// Shows an app-open advert at its placement as soon as one may show,
// checking every half second of real time from its start; it gives up only
// when interstitials (and so app-open adverts) are removed.
class ShowAOAOnAdReady : public engine::Component {
public:
    static constexpr double kCheckSeconds = 0.5;

    static void describe(engine::TypeBuilder<ShowAOAOnAdReady>& type);

    void start() override;

    std::shared_ptr<IAdsAOADisplayer> adsAOADisplayer;
    std::shared_ptr<IAdsManager> adsManager;
    std::string placementName = "Default";

private:
    engine::Routine ShowWhenReady();
};

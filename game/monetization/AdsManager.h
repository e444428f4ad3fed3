#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "game/monetization/AdsManagerRoutines.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "game/monetization/IAdsManager.h"

// The game's advert manager, one component for the whole run. It shows an
// interstitial only when adverts are not removed and the displayer has one.
// It keeps whether the ghost-mode adverts and the connection following are on
// and hands both to its routines (injected; ones that run nothing when none
// are bound) until the advert network is wired in.
class AdsManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AdsManager>& type);
    static engine::StaticInstance<AdsManager> instance;

    void awake() override;
    void onDestroy() override;

    // True at once when adverts are removed; else the displayer's answer
    // when it can display the placement, else false.
    engine::Task<bool> ShowAd_IV(std::string placementName);
    void OnStartGhostMode();
    void OnStopGhostModeAds();
    void StartConnectionChecker();
    void StopConnectionChecker();

    bool ghostModeRunning = false;
    bool followingConnection = false;
    // Set by remote configuration, stored as they come: seconds of grace
    // after the connection is lost, seconds from the first connection
    // warning to the next check, seconds between ghost-mode interstitials.
    int connectionPityTime = 60;
    int connectionPostWarningTimeCheck = 60;
    int ghostMode_IV_AdRate = 100;

    std::shared_ptr<IAdsManager> adsManager;
    std::shared_ptr<IAdsIVDisplayer> adsIVDisplayer;
    std::shared_ptr<AdsManagerRoutines> routines;
};

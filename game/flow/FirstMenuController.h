#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "game/crosspromo/ICampaignManager.h"
#include "game/monetization/IAdsManager.h"

class AnalyticsManager;

namespace engine {
class Text;
}

// The menu scene's controller: on arrival it resets the time scale, shows
// the version, asks the age once, offers the remove-ads purchase once per
// run of the application and shows the cross-promotion interstitial
// "LAUNCH"; Play starts a run, and the start interstitial covers the load
// of the first level.
class FirstMenuController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FirstMenuController>& type);
    static engine::StaticInstance<FirstMenuController> instance;

    void awake() override;
    void onDestroy() override;

    // The Play button.
    void OnLoadGame();
    // Runs on after the menu has closed: it only reads the game-wide managers.
    void ShowStartInterstitial();
    static std::string GetAndroidVersionCode();

    engine::Ref<engine::Text> versionText;
    std::shared_ptr<IAdsManager> adsManager;
    std::shared_ptr<AnalyticsManager> analyticsManager;
    std::shared_ptr<ICampaignManager> campaignManager;

private:
    engine::Routine arrive();
    static engine::Task<void> startInterstitial();
};

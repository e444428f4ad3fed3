/*
 * Runs the menu from its arrival to the start of play. The awake hook fills in missing services
 * and starts the arrive routine, whose steps run one after another: version label, age question,
 * remove-ads offer, cross-promotion. OnLoadGame hands the start of a run to GameManager. The start
 * interstitial is a separate static task that does not depend on this object staying alive.
 */
#include "game/flow/FirstMenuController.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/data/Preferences.h"
#include "engine/platform/IApplicationInfo.h"
#include "engine/platform/PlatformServices.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "game/cloud/AnalyticsEvents.h"
#include "game/cloud/AnalyticsManager.h"
#include "game/crosspromo/NoCampaignManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/TransitionManager.h"
#include "game/interface/AgePopup.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"
#include "game/purchases/RemoveAdsPopup.h"

engine::StaticInstance<FirstMenuController> FirstMenuController::instance;

void FirstMenuController::describe(engine::TypeBuilder<FirstMenuController>& type)
{
    type.field("versionText", &FirstMenuController::versionText)
        .injectOptional(&FirstMenuController::adsManager)
        .injectOptional(&FirstMenuController::analyticsManager)
        .injectOptional(&FirstMenuController::campaignManager)
        .method("OnLoadGame", &FirstMenuController::OnLoadGame)
        .method("ShowStartInterstitial", &FirstMenuController::ShowStartInterstitial);
}

void FirstMenuController::awake()
{
    // Both fallbacks must be in place before arrive starts, because it calls these two services
    // without a null test. The analytics service has no fallback, so OnLoadGame tests it.
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
    campaignManager = resolveOrFallback<ICampaignManager, NoCampaignManager>(campaignManager);
    startRoutine(arrive());
}

void FirstMenuController::onDestroy()
{
    instance.release(*this);
}

// Gives the version code as decimal text on Android and an empty string on other platforms, which
// arrive takes as no code to show.
std::string FirstMenuController::GetAndroidVersionCode()
{
    const engine::IApplicationInfo& application =
        engine::Runtime::current()->service<engine::PlatformServices>().application();
    if (application.platform() != engine::PlatformKind::Android) {
        return {};
    }
    return std::to_string(application.versionCode());
}

engine::Routine FirstMenuController::arrive()
{
    engine::Runtime& runtime = *engine::Runtime::current();
    runtime.time().setTimeScale(1.0);
    instance.claim(*this);

    if (versionText) {
        const std::string code = GetAndroidVersionCode();
        // With version text 1.4.2 and code 57 the label is "v1.4.2 (57)"; without a code it is
        // "v1.4.2".
        std::string label = "v" + runtime.service<engine::PlatformServices>().application().versionText();
        if (!code.empty()) {
            label += " (" + code + ")";
        }
        versionText->setText(label);
    }

    // The default of -1 stands for no stored age. The routine waits for the popup, so neither
    // offer below can appear over it.
    if (runtime.preferences().getInt("Age", -1) == -1 && AgePopup::instance) {
        engine::Task<void> confirmed = AgePopup::instance->Show();
        co_await engine::wait::task(confirmed);
    }

    GameManager* manager = GameManager::instance.get();
    // Read before the offer below sets removeAdsPopupShowed. Read afterwards, it would be false on
    // the very arrival that showed the popup, and the interstitial would be skipped.
    const bool crossPromotion = manager && !manager->removeAdsPopupShowed;
    if (manager && !adsManager->IsIVAdsRemoved() && !manager->removeAdsPopupShowed &&
        RemoveAdsPopup::instance &&
        RemoveAdsPopup::instance->ShowPlacement(RemoveAdsPopup::onStartGameRemoveAdsPlacement_ID)) {
        engine::Task<void> closed =
            RemoveAdsPopup::instance->ShowAndWaitToContinue(RemoveAdsPopup::onStartGameRemoveAdsPlacement_ID);
        co_await engine::wait::task(closed);
        // The instance is looked up again because the wait spans many frames, and the pointer
        // taken before it may no longer be valid.
        if (GameManager::instance) {
            GameManager::instance->removeAdsPopupShowed = true;
        }
    }

    if (crossPromotion) {
        // Checks every 0.1 seconds until the transition has finished loading; without a transition
        // manager there is no wait.
        while (TransitionManager::instance && TransitionManager::instance->loading) {
            co_await engine::wait::seconds(0.1);
        }
        // A failing promotion is logged and goes no further, so it cannot end the routine with an
        // error.
        try {
            campaignManager->ShowInterstitial("LAUNCH");
        } catch (const std::exception& error) {
            engine::Log::error(std::string("CROSSPROMO: failed and crashed loading interstitial: ") +
                                   error.what(),
                               object().name());
        }
    }
}

void FirstMenuController::OnLoadGame()
{
    if (analyticsManager) {
        analyticsManager->LogEvent(analytics::kScreenGameplay, {analytics::kPartnerService});
    }
    engine::Runtime::current()->time().setTimeScale(1.0);
    if (GameManager::instance) {
        GameManager::instance->LoadGameScene();
    }
}

void FirstMenuController::ShowStartInterstitial()
{
    startInterstitial().forget();
}

// Asks for the advert again every 0.1 seconds until one is shown or the current scene is no longer
// the menu. The fade-in follows in both cases.
engine::Task<void> FirstMenuController::startInterstitial()
{
    while (GameManager::instance && GameManager::instance->CurrentScene() == GameScene::MENU) {
        if (AdsManager::instance) {
            engine::Task<bool> shown = AdsManager::instance->ShowAd_IV("STARTUP");
            if (co_await shown) {
                break;
            }
        }
        co_await engine::delay(0.1);
    }
    if (TransitionManager::instance) {
        TransitionManager::instance->SimpleFadeIn(1.0f);
    }
}

#include <string>
#include <vector>

#include "engine/data/Preferences.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/FirstMenuController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/TransitionManager.h"
#include "game/purchases/RemoveAdsPopup.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/flow/TestDoubles.h"

namespace flowtest {
namespace {

class FirstMenuTest : public FlowTest {
protected:
    // The campaign client every component of the run shares.
    std::shared_ptr<ScriptedCampaignManager> bindCampaigns()
    {
        // One shared object goes both into the container and back to the test, so what the game's
        // components show can be read from it. It has to be bound before the start, or the
        // components would be built around another manager.
        auto campaigns = std::make_shared<ScriptedCampaignManager>(false, 0, false);
        runtime().container().bind<ICampaignManager>().toInstance(campaigns);
        return campaigns;
    }

    // Starts; the offer shows at the first menu once, and at each return to
    // the menu.
    void toMenuWithOffer()
    {
        runtime().preferences().setInt("language", 1);
        start(0);
        // The popup appears some frames after the start. Its zero interval and its two placements
        // are set as soon as it exists, before the wait for the menu.
        ASSERT_TRUE(stepUntil([] { return static_cast<bool>(RemoveAdsPopup::instance); }));
        RemoveAdsPopup::instance->popupFrequencyMinSeconds = 0;
        RemoveAdsPopup::instance->OnGetPlacementIds({RemoveAdsPopup::onStartGameRemoveAdsPlacement_ID,
                                                     RemoveAdsPopup::onBackToMenuRemoveAdsPlacement_ID});
        // Two outcomes end the wait: the offer standing open over the menu, or a settled menu
        // without one, which is how a run with adverts removed arrives.
        ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && (offerOpen() || settled()); }));
        frames(4);
    }
    static bool offerOpen() { return RemoveAdsPopup::instance->PopUp()->activeSelf(); }
    // The player closes the open offer.
    void closeOffer()
    {
        RemoveAdsPopup::instance->closeButton->onClick.invoke();
        ASSERT_TRUE(stepUntil([this] { return settled(); }));
        frames(4);
    }

    void backToMenu()
    {
        GamePlayController::instance->startRoutine("BackToMenuRoutine");
        ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
        // The interstitials of a return come a little after the load, so a check made as soon as
        // the overlay is gone could miss them.
        seconds(1.0);
    }
};

TEST_F(FirstMenuTest, TheVersionLabelIsTheApplicationsVersionAloneOffAndroid)
{
    toMenu();
    EXPECT_EQ(FirstMenuController::GetAndroidVersionCode(), "");
    EXPECT_EQ(FirstMenuController::instance->versionText->text(), "v2.3");
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
}

TEST_F(FirstMenuTest, TheAgeIsAskedOnlyWhileNoneIsStored)
{
    // The fixture's popup has nothing to ask with, and says so when asked.
    const std::string asked = "the age popup has no popup object to ask with";
    toMenu();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, asked));

    // The second half needs a fresh run with an empty log, or the first run's error line would
    // still be found. The age is stored before the menu starts, since the menu asks on arrival.
    restart();
    log_.clear();
    runtime().preferences().setInt("Age", 30);
    toMenu();
    EXPECT_FALSE(log_.contains(asked));
}

TEST_F(FirstMenuTest, TheRemoveAdsOfferComesOnceAndLaunchIsOfferedUntilItHasBeenShown)
{
    auto campaigns = bindCampaigns();
    toMenuWithOffer();
    ASSERT_TRUE(offerOpen());
    EXPECT_EQ(RemoveAdsPopup::instance->LastPopupPlacementID(),
              RemoveAdsPopup::onStartGameRemoveAdsPlacement_ID);
    EXPECT_TRUE(campaigns->shown.empty()) << "the menu waits for the offer";
    closeOffer();
    EXPECT_TRUE(GameManager::instance->removeAdsPopupShowed);
    EXPECT_EQ(campaigns->shown, std::vector<std::string>{"LAUNCH"});

    // Only the first menu's placement, and one that could repeat: the menu does not ask again.
    RemoveAdsPopup::instance->placementList = {{0, "", true, false, true}};
    startRun(GameMode::NORMAL);
    backToMenu();
    EXPECT_FALSE(offerOpen());
    // LAUNCH keeps its single entry: it was shown once the offer closed, so the second arrival
    // adds BACK_TO_MENU alone.
    EXPECT_EQ(campaigns->shown, (std::vector<std::string>{"LAUNCH", "BACK_TO_MENU"}));
}

TEST_F(FirstMenuTest, WithAdvertsRemovedTheOfferNeverShowsAndLaunchIsOfferedOnEveryArrival)
{
    runtime().container().bind<IAdsManager>().toInstance(adsRemoved());
    auto campaigns = bindCampaigns();
    // The same road as in the test with the offer, placements included, so the missing offer comes
    // from the adverts being removed and not from a lack of placements.
    toMenuWithOffer();
    EXPECT_FALSE(offerOpen());
    startRun(GameMode::NORMAL);
    backToMenu();
    EXPECT_FALSE(offerOpen());
    EXPECT_FALSE(GameManager::instance->removeAdsPopupShowed);
    // Back in the menu the game manager's interstitial comes 0.5 s after the
    // load, the menu's own once the overlay is gone.
    EXPECT_EQ(campaigns->shown, (std::vector<std::string>{"LAUNCH", "BACK_TO_MENU", "LAUNCH"}));
}

TEST_F(FirstMenuTest, WithAdvertsRemovedTheStartInterstitialFadesTheOverlayAwayAtOnce)
{
    runtime().container().bind<IAdsManager>().toInstance(adsRemoved());
    toMenu();
    FirstMenuController::instance->ShowStartInterstitial();
    EXPECT_TRUE(log_.contains("Start Simple Fade In"));
}

TEST_F(FirstMenuTest, ThePlayButtonStartsARun)
{
    toMenu();
    engine::Ref<engine::Button> play =
        world().findObject("playsettings_clickplay")->getComponent<engine::Button>();
    ASSERT_TRUE(play);
    play->onClick.invoke();
    EXPECT_TRUE(GameManager::instance->gameStarted);
    EXPECT_TRUE(log_.contains("Start Fade Out to Scene 3 with duration = 2"));
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 3 && settled(); }));
}

TEST_F(FirstMenuTest, TappedKeysWorkTheButtonsNamedAfterThemFromThePlayButtonToTheMenuAgain)
{
    toMenu();
    tap("playsettings_clickplay");
    EXPECT_TRUE(GameManager::instance->gameStarted);
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 3 && settled(); }));

    tap("pause_clickbutton");
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 0.0);
    tap("pause_continue");
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    // Continuing has closed the pause, so the game is paused a second time to reach the button
    // that leads back to the menu.
    tap("pause_clickbutton");
    tap("pause_backtomenu");
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));

    // A key with no button to work is only reported.
    tap("interact_clickbutton");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning,
                                "no button can be worked for the key interact_clickbutton"));
}

} // namespace
} // namespace flowtest

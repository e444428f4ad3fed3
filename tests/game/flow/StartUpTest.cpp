/*
 * Runs the game's start-up frame by frame, from the logo (scene 0) through the set-up scene (1) to
 * the menu (2), and times the hand-overs. The tests advance with stepUntil, seconds or frames,
 * then read the TransitionManager's fields and the recorded log. Bindings and preferences are put
 * in place before start(), so the first scene already runs with them. MenuHoldTest repeats the
 * arrival in the menu over a table of advert and campaign conditions. The remaining tests cover
 * later arrivals, failed loads, the offline popup, a broken logo video and a start without the
 * logo.
 */
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/data/Preferences.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/crosspromo/NoCampaignManager.h"
#include "game/flow/FirstMenuController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/TransitionManager.h"
#include "game/interface/InternetBlockPopup.h"
#include "game/monetization/IAdsManager.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/flow/TestDoubles.h"

namespace flowtest {
namespace {

using StartUpTest = FlowTest;

TEST_F(StartUpTest, LogoSetUpAndMenuFollowAtTheirTimesWhenNoAdvertAnswersAndNoCampaignIsReady)
{
    runtime().preferences().setInt("language", 1);
    start(0);
    ASSERT_TRUE(TransitionManager::instance);
    TransitionManager& transition = *TransitionManager::instance;

    // The logo without a video hands over at once, through a 1-second fade.
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 1; }));
    const double setUp = now();
    EXPECT_NEAR(setUp, 1.0, 0.11);
    EXPECT_TRUE(transition.splashScreen->activeSelf());
    EXPECT_TRUE(GameManager::instance) << "the game manager wakes in the set-up scene";

    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2; }));
    const double menu = now();
    EXPECT_NEAR(menu - setUp, 8.0, 0.11);
    // The bar fills over 10 + 8 seconds, so it is part-way when the menu opens.
    EXPECT_NEAR(transition.fillImage->fillAmount(), 8.0 / 18.0, 0.02);
    // The menu scene is active but still covered: `loading` stays true until the fade-in has
    // ended.
    EXPECT_TRUE(transition.loading);

    // No app-open advert ever answers: the menu holds the splash for the
    // whole 10 seconds, then fades in over 3.
    ASSERT_TRUE(stepUntil([this] { return log_.contains("Start Fade In"); }));
    EXPECT_NEAR(now() - menu, 10.0, 0.16);
    // 8 seconds in the set-up scene and 10 in the menu make up the bar's 18, so it is full just as
    // the fade begins.
    EXPECT_FLOAT_EQ(transition.fillImage->fillAmount(), 1.0f);
    EXPECT_FALSE(transition.splashGreyBackground->activeSelf());
    const double fadeIn = now();
    ASSERT_TRUE(stepUntil([&] { return !transition.loading; }));
    EXPECT_NEAR(now() - fadeIn, 3.0, 0.11);
    EXPECT_FALSE(transition.mCanvas->enabled());
    EXPECT_FALSE(transition.content->activeSelf());

    // Only then is the cross-promotion interstitial asked for.
    frames(4);
    EXPECT_TRUE(log_.contains("CROSSPROMO: no interstitial ready for LAUNCH"));

    const std::vector<std::string> expected{"Start Fade Out to Scene 1 with duration = 1",
                                            "Fade Out finished",
                                            "Load scene 1",
                                            "Game Manager inicializado!",
                                            "Loaded scene is Setup",
                                            "Load scene 2 after 8s of delay",
                                            "Load scene 2 delayed",
                                            "Loaded scene is Menu",
                                            "Previous scene index = 0",
                                            "Current scene index = 2",
                                            "Start Fade In",
                                            "Fade In finished"};
    const std::vector<std::string> messages = log_.messages(engine::LogLevel::Info);
    std::size_t at = 0;
    for (const std::string& line : expected) {
        const auto found =
            std::find(messages.begin() + static_cast<std::ptrdiff_t>(at), messages.end(), line);
        ASSERT_NE(found, messages.end()) << "missing or out of order: " << line;
        // The next search starts at the match itself, not after it. That is enough here because
        // the expected lines all differ, so one message cannot satisfy two of them.
        at = static_cast<std::size_t>(found - messages.begin());
    }
}

// One row of the hold table. `campaignReadyFromPoll` counts polls from 1, with 0 for never, and
// `expectedHold` is the seconds from the menu becoming active to the start of its fade-in.
struct MenuHoldCase {
    const char* name;
    bool advertsRemoved;
    bool appOpenAdvertAtHand;
    bool campaignAvailable;
    int campaignReadyFromPoll;
    bool campaignThrows;
    double expectedHold;
};

class MenuHoldTest : public FlowTest, public ::testing::WithParamInterface<MenuHoldCase> {
protected:
    // Starts from the logo with the case's advert and cross-promotion kit;
    // the app-open displayer, bound when the case has one at hand.
    std::shared_ptr<ReadyAOADisplayer> startCase(const MenuHoldCase& c)
    {
        // The doubles go into the container before start(0), so that the game finds them when it
        // starts up.
        engine::Container& container = runtime().container();
        if (c.advertsRemoved) {
            container.bind<IAdsManager>().toInstance(adsRemoved());
        }
        // Made even when the case leaves it unbound, so the test can still check that its `shown`
        // list stayed empty.
        auto appOpen = std::make_shared<ReadyAOADisplayer>();
        if (c.appOpenAdvertAtHand) {
            container.bind<IAdsAOADisplayer>().toInstance(appOpen);
        }
        auto campaigns = std::make_shared<ScriptedCampaignManager>(c.campaignAvailable,
                                                                   c.campaignReadyFromPoll, c.campaignThrows);
        container.bind<ICampaignManager>().toInstance(campaigns);
        runtime().preferences().setInt("language", 1);
        start(0);
        return appOpen;
    }
};

TEST_P(MenuHoldTest, TheSplashWaitsForTheAppOpenAdvertAndTheCrossPromotionAtMostTheMaximum)
{
    const MenuHoldCase& c = GetParam();
    const std::shared_ptr<ReadyAOADisplayer> appOpen = startCase(c);

    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2; }));
    const double menu = now();
    ASSERT_TRUE(stepUntil([this] { return log_.contains("Start Fade In"); }));
    EXPECT_NEAR(now() - menu, c.expectedHold, 0.16);
    EXPECT_TRUE(TransitionManager::instance->aoaDone);
    EXPECT_EQ(appOpen->shown,
              c.appOpenAdvertAtHand ? std::vector<std::string>{"LAUNCH"} : std::vector<std::string>{});
    // Comparing with the flag checks both directions: the error must be logged when the kit throws
    // and must be absent otherwise.
    EXPECT_EQ(log_.containsAt(engine::LogLevel::Error, "CAMPAIN MANAGER ERROR"), c.campaignThrows);
}

TEST_P(MenuHoldTest, OnBinaryExactFramesTheBarFillsAndTheMenuFadesInTheFrameTheWaitsEnd)
{
    const MenuHoldCase& c = GetParam();
    // 1/8 is exact in binary, so summed frame times carry no rounding: a hold of 10 seconds is 80
    // frames, 0.5 is 4 and the 3-second fade is 24. That is what allows EXPECT_DOUBLE_EQ below. It
    // is set before startCase so that the first frame already has this length.
    useFrame(0.125);
    startCase(c);
    TransitionManager& transition = *TransitionManager::instance;

    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2; }));
    const double menu = now();
    ASSERT_TRUE(stepUntil([this] { return log_.contains("Start Fade In"); }));
    EXPECT_DOUBLE_EQ(now() - menu, c.expectedHold);
    EXPECT_FLOAT_EQ(transition.fillImage->fillAmount(), 1.0f);
    const double fadeIn = now();
    ASSERT_TRUE(stepUntil([&] { return !transition.loading; }));
    EXPECT_DOUBLE_EQ(now() - fadeIn, 3.0);
}

// Polls come every 0.5 seconds. A campaign ready at the third poll holds for 3 x 0.5 = 1.5, and a
// manager with no campaign is done after one poll, at 0.5. An unanswered advert, a campaign that
// never gets ready and a kit that throws each run to the maximum of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuHoldTest,
    ::testing::Values(MenuHoldCase{"NoAdvertNoCampaign", false, false, false, 0, false, 10.0},
                      MenuHoldCase{"AdvertsRemovedNoCampaign", true, false, false, 0, false, 0.5},
                      MenuHoldCase{"AppOpenAdvertShownNoCampaign", false, true, false, 0, false, 0.5},
                      MenuHoldCase{"CampaignReadyAtThirdPoll", true, false, true, 3, false, 1.5},
                      MenuHoldCase{"CampaignNeverReady", true, false, true, 0, false, 10.0},
                      MenuHoldCase{"KitThrowsWhilePolled", true, false, true, 0, true, 10.0}),
    [](const ::testing::TestParamInfo<MenuHoldCase>& param) { return std::string(param.param.name); });

TEST_F(StartUpTest, TheLongestAdvertWaitNeitherOverflowsNorGoesNegative)
{
    toMenu();
    TransitionManager& transition = *TransitionManager::instance;
    transition.SetMaxAOADelay(INT_MAX);
    // 2147483647 x 1000 does not fit in 32 bits, so the expected value is widened before the
    // multiplication.
    EXPECT_EQ(transition.maxAOADelayMilliseconds(), static_cast<std::int64_t>(INT_MAX) * 1000);
    transition.SetMaxAOADelay(-5);
    EXPECT_EQ(transition.maxAOADelayMilliseconds(), 0);
}

TEST_F(StartUpTest, LaterArrivalsInTheMenuWaitOnlyForTheCrossPromotion)
{
    toMenu();
    startRun(GameMode::NORMAL);
    GamePlayController::instance->startRoutine("BackToMenuRoutine");
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2; }));
    const double menu = now();
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    // 0.5 s for the one cross-promotion poll, then the 3-second fade-in.
    EXPECT_NEAR(now() - menu, 3.5, 0.16);
}

TEST_F(StartUpTest, AFadeToTheMenuWaitsTwoSecondsFromALevelAndEightFromTheLogo)
{
    toMenu();
    startRun(GameMode::NORMAL);
    GameManager::instance->OnChangeGameplayScene(2, 1.0f);
    // The level is scene 3, and `previousScene` taking that value marks the end of the 1-second
    // fade-out. Timing from here leaves the fade out of the 2 seconds.
    ASSERT_TRUE(stepUntil([] { return TransitionManager::instance->previousScene == 3; }));
    const double fadedOut = now();
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2; }));
    EXPECT_NEAR(now() - fadedOut, 2.0, 0.11);
    EXPECT_TRUE(log_.contains("Load scene 2 after 2s of delay"));
}

TEST_F(StartUpTest, AFadeToAnIndexOutsideTheBuildTableCoversTheScreenAndLoadsNothing)
{
    toMenu();
    TransitionManager::instance->FadeOut(GameManager::instance->GetSceneID(static_cast<GameScene>(42)), 1.0f);
    // 12 seconds outlast the 1-second fade and even the 8-second delay used from the logo, so a
    // late load would show up here.
    seconds(12.0);
    EXPECT_EQ(activeScene(), 2);
    EXPECT_TRUE(TransitionManager::instance->loading);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "No se ha encontrado la escena para cargar..."));
}

TEST_F(StartUpTest, ASceneThatCannotBeLoadedLeadsBackToTheMenuAndAFailedMenuQuits)
{
    toMenu();
    // Build index 11 is past the end of the table: the load fails where the
    // overlay covers the screen and shows "Loading".
    TransitionManager::instance->FadeOut(11, 1.0f);
    // The failure is awaited first because scene 2 was also the starting point: without this, the
    // next wait could be met before any load had been tried.
    ASSERT_TRUE(stepUntil([this] { return world().failedSceneLoads() == 1; }));
    EXPECT_TRUE(TransitionManager::instance->loading);
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }))
        << "the overlay never left the screen";
    EXPECT_FALSE(TransitionManager::instance->loading);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "scene 11 cannot be loaded: back to the menu"));
    EXPECT_TRUE(log_.contains("Loaded scene is Menu"));
    EXPECT_FALSE(runtime().hasQuit());

    // With the menu itself broken there is nowhere to go back to.
    world().sceneLoadFailed.raiseGuarded(engine::SceneLoadFailure{2, "a broken menu"});
    frames(1);
    EXPECT_TRUE(runtime().hasQuit());
    EXPECT_EQ(runtime().exitCode(), 1);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "the menu cannot be loaded: quitting"));
}

TEST_F(StartUpTest, OfflineTheFirstMenuArrivalWaitsForTheInternetBlockPopupOnce)
{
    auto connectivity = std::make_shared<FixedConnectivity>(false);
    runtime().container().bind<IConnectivityChecker>().toInstance(connectivity);
    runtime().preferences().setInt("language", 1);
    start(0);
    // Set after start(0), which brings the TransitionManager to life, and before the menu is
    // reached, where the setting takes effect.
    TransitionManager::instance->SetInternetBlockPopupActive(true);
    TransitionManager::instance->SetInternetBlockPopupCanBeDissmissed(false);
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2; }));
    frames(2);
    InternetBlockPopup& popup = *InternetBlockPopup::instance;
    EXPECT_TRUE(popup.showing());
    // The game's scaled time stands still while the popup is up; Hide() sets it going again.
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 0.0);
    // 15 seconds is more than the 10-second maximum of the other waits, so it is the popup that
    // holds back the fade.
    seconds(15.0);
    EXPECT_FALSE(log_.contains("Start Fade In")) << "the menu stays covered while the popup is up";

    popup.Hide();
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    EXPECT_TRUE(TransitionManager::instance->internetWarningDone);

    startRun(GameMode::NORMAL);
    GamePlayController::instance->startRoutine("BackToMenuRoutine");
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
    EXPECT_FALSE(popup.showing()) << "shown once per run of the application";
    // One check for the two arrivals: the second does not ask about the connection again.
    EXPECT_EQ(connectivity->instantChecks, 1);
}

TEST_F(StartUpTest, TheLogoFallsThroughToTheNextSceneOnAMissingOrBrokenVideo)
{
    const std::string broken = "file://" + std::string(GAME_TEST_FIXTURES) + "/media/broken.mp4";
    for (const std::string& source : {std::string("videos/missing.mp4"), broken}) {
        SCOPED_TRACE(source);
        restart();
        toMenu();
        // The logo object is put together as JSON text with the source pasted in unescaped, so a
        // source must not hold quotes or backslashes. The `ref` of 1 points the LogoBehaviour at
        // the VideoPlayer on its own object.
        const engine::Json document = engine::Json::parse(R"({"name": "Logo", "objects": [
          {"id": 1, "name": "Failing logo", "components": [
            {"type": "VideoPlayer", "fields": {"source": ")" +
                                                          source + R"(", "playOnAwake": false}},
            {"type": "LogoBehaviour", "fields": {"video": {"ref": 1, "component": "VideoPlayer"}}}]}]})");
        const engine::Ref<engine::Object> logo =
            world().instantiate(*engine::Template::parse(document, "logo.json", engine::LayerTable{}));
        // A destroyed logo and a deactivated one both count as giving up, hence the null test
        // before the dereference.
        ASSERT_TRUE(stepUntil([&logo] { return !logo || !logo->activeSelf(); }, 5.0)) << "the logo gave up";
        EXPECT_TRUE(TransitionManager::instance->loading) << "and faded out to the next scene";
        ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
    }
}

TEST_F(StartUpTest, AGameManagerWokenWithoutATransitionManagerRestartsFromTheLogo)
{
    runtime().preferences().setInt("language", 1);
    // Scene 1 is entered directly, so no logo has run and no TransitionManager exists when the
    // GameManager wakes.
    start(1);
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
    EXPECT_TRUE(log_.contains("Loaded scene is Logo"));
    // This run logs a fade straight to scene 2, where the start from scene 0 in the first test
    // logs one to scene 1.
    EXPECT_TRUE(log_.contains("Start Fade Out to Scene 2 with duration = 1"));
}

} // namespace
} // namespace flowtest

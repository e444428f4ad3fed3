/*
 * Plays whole runs from the menu on and checks the rules around the levels: lives and game over,
 * fog and view distance, pause, the overlay's messages, journeys, the final sequence and the
 * adverts tied to them. The fixture's helpers bring the game to a scene. A test then starts a
 * routine or calls a controller, steps time, and reads the singletons, the log and the recorders.
 * GameManager and TransitionManager are held by reference across scene loads, while the level's
 * own controller is fetched again through its instance. Tests that look inside a scene change stop
 * at loading or at the scene index instead of waiting for settled().
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crosspromo/ICampaignManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameOverWindowController.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/GameplayPauseController.h"
#include "game/flow/TransitionManager.h"
#include "game/monetization/AdsManager.h"
#include "game/purchases/RemoveAdsPopup.h"
#include "game/shared/GamePorts.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/flow/PortRecorder.h"
#include "tests/game/flow/TestDoubles.h"

namespace flowtest {
namespace {

using GameplayTest = FlowTest;

// The manager is first given the leftovers of a finished run: five lives used, game over, the
// first cutscene played. Starting a run has to wipe them, because the same manager serves one run
// after another.
TEST_F(GameplayTest, StartingARunResetsItAndInitialisesTheFirstLevel)
{
    toMenu();
    GameManager& manager = *GameManager::instance;
    manager.usedLifesAmount = 5;
    manager.gameover = true;
    manager.cutScenes.at(0).completed = true;
    startRun(GameMode::EXTREME);

    EXPECT_EQ(manager.usedLifesAmount, 0);
    EXPECT_FALSE(manager.gameover);
    EXPECT_TRUE(manager.gameStarted);
    EXPECT_FALSE(manager.cutScenes.at(0).completed);
    EXPECT_EQ(manager.totalLifeAmount, 1);
    EXPECT_EQ(manager.CurrentScene(), GameScene::BARRIO);
    EXPECT_EQ(countOf(interface_.hud->calls, "Initialize"), 1);
    EXPECT_FALSE(AdsManager::instance->running);
    EXPECT_GE(countOf(ads_.interstitials->calls, "CanDisplayAd STARTUP"), 1);
    EXPECT_TRUE(log_.contains("OnInitializeGameplay"));
    EXPECT_TRUE(log_.contains("Start Simple Fade In"));
    // The extreme fog: 6 to 9 units with a 15-unit far plane in play.
    const GamePlayController::FogSettings& fog = GamePlayController::instance->fog();
    EXPECT_TRUE(fog.enabled);
    EXPECT_FLOAT_EQ(fog.start, 6.0f);
    EXPECT_FLOAT_EQ(fog.end, 9.0f);
    EXPECT_FLOAT_EQ(fog.farClipPlane, 15.0f);
    // The controller's fog values and the renderer's settings are separate copies, so both are
    // read: correct numbers in the controller alone would not change what is drawn.
    const engine::RenderSettings& drawn = runtime().service<engine::RenderSystem>().settings();
    EXPECT_TRUE(drawn.fog) << "the renderer draws the same close black fog";
    EXPECT_FLOAT_EQ(drawn.fogEnd, 9.0f);
    EXPECT_EQ(drawn.fogColor, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

// A run with the player's side attached to the game manager, which lives
// as long as the run.
class PlayerRunTest : public FlowTest {
protected:
    // The recorder can be attached only once the game manager exists, which is after the start.
    // Attached in the menu, it is in place before a run begins and catches the run's first calls.
    void toMenuWithPlayer()
    {
        toMenu();
        player.attach(*GameManager::instance);
    }

    PlayerRecorder player;
};

TEST_F(PlayerRunTest, ARunStartsThePlayerAndReadiesTheLookWhichTheMenuSwitchesOffOnlyBackFromPlay)
{
    toMenuWithPlayer();
    // The menu reloaded from itself, for a language, leaves the look alone.
    GameManager::instance->SetSettingsValue(CheckBoxType::LANGUAGE, 2);
    ASSERT_TRUE(stepUntil([] { return TransitionManager::instance->loading; }, 1.0));
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    // A further second is stepped before the empty list is checked, so a call that comes a little
    // after the load would still be caught.
    seconds(1.0);
    EXPECT_TRUE(player.calls.empty());

    startRun(GameMode::NORMAL);
    EXPECT_EQ(player.calls, (std::vector<std::string>{"InitializeOnStartGame", "ReadyLook"}));

    // Cleared so that the last check sees the return to the menu alone, without the two calls from
    // the start of the run.
    player.calls.clear();
    GamePlayController::instance->OnBackToMenuFromPause();
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
    seconds(1.0);
    EXPECT_EQ(player.calls, std::vector<std::string>{"SwitchOffLook"});
}

// One mode with the far distance expected of the player's camera, in units: first as the level
// leaves it in play, then after the fog is updated with the wider range.
struct ViewDistanceCase {
    const char* name;
    GameMode mode;
    float inPlay;
    float inCutscenes;
};

class ViewDistanceTest : public PlayerRunTest, public ::testing::WithParamInterface<ViewDistanceCase> {};

// Extreme mode ties the view to its fog: 15 units in play, then 45 once the fog is set to run from
// 13 to 18. The other modes see 300 both times, so the fog update must not shorten their view.
TEST_P(ViewDistanceTest, ThePlayersCameraSeesAsFarAsTheFogAllows)
{
    const ViewDistanceCase& c = GetParam();
    toMenuWithPlayer();
    startRun(c.mode);
    // Stops the test when no distance was recorded, since back() on an empty list is undefined.
    // The last entry is the one in force.
    ASSERT_FALSE(player.viewDistances.empty());
    EXPECT_FLOAT_EQ(player.viewDistances.back(), c.inPlay);
    GamePlayController::instance->UpdateFog(true, 13.0f, 18.0f);
    EXPECT_FLOAT_EQ(player.viewDistances.back(), c.inCutscenes);
}

INSTANTIATE_TEST_SUITE_P(Modes, ViewDistanceTest,
                         ::testing::Values(ViewDistanceCase{"Extreme", GameMode::EXTREME, 15.0f, 45.0f},
                                           ViewDistanceCase{"Normal", GameMode::NORMAL, 300.0f, 300.0f},
                                           ViewDistanceCase{"Ghost", GameMode::GHOST, 300.0f, 300.0f}),
                         [](const ::testing::TestParamInfo<ViewDistanceCase>& param) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the list and hold letters and digits only.
                             return std::string(param.param.name);
                         });

TEST_F(GameplayTest, GhostRunsStartTheGhostModeAdverts)
{
    toMenu();
    startRun(GameMode::GHOST);
    EXPECT_TRUE(AdsManager::instance->running);
    EXPECT_EQ(GameManager::instance->totalLifeAmount, 3);
    EXPECT_FALSE(GamePlayController::instance->fog().enabled);
}

// Each block is set alone and lifted before the next one, so a refusal has a single cause: the
// pause, then travelling, then the catch. The catch comes last because the test does not undo it.
TEST_F(GameplayTest, TheConnectionPopupWaitsWhileTheRealGameBlocksIt)
{
    toMenu();
    startRun(GameMode::GHOST);
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    AdsManager& ads = *AdsManager::instance;
    EXPECT_TRUE(ads.CanShowPopup());
    GamePlayController::instance->OnClickPauseButton();
    EXPECT_FALSE(ads.CanShowPopup()) << "paused";
    GameplayPauseController::instance->OnExitPause();
    EXPECT_TRUE(ads.CanShowPopup());
    GameManager::instance->travelling = true;
    EXPECT_FALSE(ads.CanShowPopup()) << "travelling";
    GameManager::instance->travelling = false;
    GamePlayController::instance->setGameplayState(GameplayState::Catched);
    EXPECT_FALSE(ads.CanShowPopup()) << "caught";
}

TEST_F(GameplayTest, AGhostBreakInALevelWithoutCutscenesIsSkippedAndTheRunGoesOn)
{
    toMenu();
    startRun(GameMode::GHOST);
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    // The arrival has already logged a fade in. Without this the later check for the break's
    // undone fade would find that older line.
    log_.clear();
    // Long enough for a break to fall due: 110 s are 2200 frames of 0.05 s.
    seconds(110);
    EXPECT_TRUE(log_.contains("ghost-mode break skipped: no GhostCutscenes in the loaded scenes"));
    EXPECT_TRUE(log_.contains("Start Simple Fade In")) << "the break's fade is undone";
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    EXPECT_TRUE(AdsManager::instance->running);
}

// The number of catches after which the run still goes on. It equals the mode's lives, as the
// catch that takes the last one leaves 0 but does not end the run; the next one does.
struct LivesCase {
    const char* name;
    GameMode mode;
    int catchesSurvived;
};

class LivesTest : public FlowTest, public ::testing::WithParamInterface<LivesCase> {};

// Played from the hut, scene 4, because a catch in the first level uses no life. In normal mode
// the overlay counts 2, 1, 0 over three catches and the fourth is game over; in extreme mode it
// shows 0 after the first and the second ends the run.
TEST_P(LivesTest, EachCountedCatchUsesALifeUntilTheRunEndsInGameOver)
{
    const LivesCase& c = GetParam();
    toMenu();
    startRun(c.mode);
    travelTo(4);
    GameManager& manager = *GameManager::instance;
    TransitionManager& transition = *TransitionManager::instance;

    for (int caught = 1; caught <= c.catchesSurvived; ++caught) {
        SCOPED_TRACE("catch " + std::to_string(caught));
        GamePlayController::instance->startRoutine("OnGetCatched");
        // Stops as soon as the scene change begins. The caught state and the messages belong to
        // the level being left and would be gone once the hut is initialised again.
        ASSERT_TRUE(stepUntil([&] { return transition.loading; }, 1.0));
        EXPECT_EQ(GamePlayController::instance->gameplayState(), GameplayState::Catched);
        EXPECT_EQ(manager.usedLifesAmount, caught);
        EXPECT_EQ(transition.gameplayMessage->text(), "You have been caught!");
        EXPECT_EQ(transition.lifesText->text(), std::to_string(manager.totalLifeAmount - caught));
        EXPECT_TRUE(transition.lifesLeftMessage->object().activeSelf());
        ASSERT_TRUE(stepUntil([this] { return settled(); }));
        EXPECT_EQ(activeScene(), 4) << "the base controller sends the player back to the hut";
        EXPECT_FALSE(manager.playerCatched) << "cleared once the level is initialised again";
    }
    EXPECT_EQ(manager.currentLifes(), 0);

    GamePlayController::instance->startRoutine("OnGetCatched");
    ASSERT_TRUE(stepUntil([&] { return transition.loading; }, 1.0));
    EXPECT_EQ(GamePlayController::instance->gameplayState(), GameplayState::GameOver);
    EXPECT_TRUE(manager.gameover);
    EXPECT_EQ(transition.gameplayMessage->text(), "You have been caught too many times!");
    // Waits for the scene index alone, so the lives message is checked while the overlay is still
    // up. After settling it is hidden in any case, and the check would prove nothing.
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 8; }));
    EXPECT_FALSE(transition.lifesLeftMessage->object().activeSelf()) << "no lives count once the run is over";
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    // Every scene left while caught asks for the lose-life interstitial.
    EXPECT_EQ(countOf(ads_.interstitials->calls, "CanDisplayAd LOSE_LIFE"), c.catchesSurvived + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LivesTest,
    ::testing::Values(LivesCase{"Normal", GameMode::NORMAL, 3}, LivesCase{"Hard", GameMode::HARD, 3},
                      LivesCase{"Ghost", GameMode::GHOST, 3}, LivesCase{"Extreme", GameMode::EXTREME, 1}),
    [](const ::testing::TestParamInfo<LivesCase>& param) { return std::string(param.param.name); });

// The catch itself still counts as one: the player is marked as caught and the scene is left. Only
// the life is spared, so the overlay shows the full 3.
TEST_F(GameplayTest, ACatchInTheFirstLevelUsesNoLife)
{
    toMenu();
    startRun(GameMode::NORMAL);
    GamePlayController::instance->startRoutine("OnGetCatched");
    ASSERT_TRUE(stepUntil([] { return TransitionManager::instance->loading; }, 1.0));
    EXPECT_TRUE(GameManager::instance->playerCatched);
    EXPECT_EQ(GameManager::instance->usedLifesAmount, 0);
    EXPECT_EQ(GamePlayController::instance->gameplayState(), GameplayState::Catched);
    EXPECT_EQ(TransitionManager::instance->lifesText->text(), "3");
}

TEST_F(GameplayTest, AJourneyShowsTheDestinationsName)
{
    toMenu();
    startRun(GameMode::NORMAL);
    // Done by hand instead of through travelTo, which would return after the journey, when the
    // message is no longer on screen.
    for (BetweenCutScene& cutScene : GameManager::instance->cutScenes) {
        cutScene.completed = true;
    }
    GameManager::instance->OnChangeGameplayScene(4, 1.0f);
    EXPECT_EQ(TransitionManager::instance->gameplayMessage->text(), "Heading to Hut");
    EXPECT_FALSE(TransitionManager::instance->lifesLeftMessage->object().activeSelf());
}

TEST_F(GameplayTest, AnArrivalShowsTheLivesLeftWhileTheOverlayFadesAway)
{
    toMenu();
    startRun(GameMode::NORMAL);
    for (BetweenCutScene& cutScene : GameManager::instance->cutScenes) {
        cutScene.completed = true;
    }
    GameManager::instance->OnChangeGameplayScene(4, 1.0f);
    // Stops in the first frames of the new level, with the overlay still covering it, so the lives
    // message is seen at full strength before its fade.
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 4; }));
    TransitionManager& transition = *TransitionManager::instance;
    EXPECT_TRUE(transition.lifesLeftMessage->object().activeSelf());
    EXPECT_FLOAT_EQ(transition.lifesLeftMessage->alpha(), 1.0f);
    EXPECT_EQ(transition.lifesText->text(), "3");
    // At 2.1 s the lives message is gone, while the other one is 1.1 s into its own 2 s fade. That
    // fade ends at 3 s, so one more second is enough for the overlay to settle.
    seconds(2.1);
    EXPECT_NEAR(transition.lifesLeftMessage->alpha(), 0.0f, 0.01f);
    // The message fades over 2 s after 1 s: part-way.
    EXPECT_GT(transition.gameplayMessage->alpha(), 0.05f);
    EXPECT_LT(transition.gameplayMessage->alpha(), 0.95f);
    ASSERT_TRUE(stepUntil([this] { return settled(); }, 1.0));
    EXPECT_FALSE(transition.lifesLeftMessage->object().activeSelf());
    EXPECT_FALSE(transition.gameplayMessage->object().activeSelf());
}

TEST_F(GameplayTest, ASimpleFadeCoversTheScreenWithALoadingTextAndUncoversItWithoutALoad)
{
    toMenu();
    TransitionManager& transition = *TransitionManager::instance;
    transition.SimpleFadeOut(2.0f, "loading");
    EXPECT_TRUE(transition.loading);
    EXPECT_EQ(transition.loadingMessage->text(), "Loading");
    EXPECT_FALSE(transition.gameplayMessage->object().activeSelf());
    // Half of the 2 s fade. The wide bounds ask only that it is under way, whatever its curve; 1.1
    // s later, at 2.1 s, it has to be complete.
    seconds(1.0);
    EXPECT_GT(transition.fadeBackground->alpha(), 0.05f);
    EXPECT_LT(transition.fadeBackground->alpha(), 0.95f);
    seconds(1.1);
    EXPECT_FLOAT_EQ(transition.fadeBackground->alpha(), 1.0f);
    EXPECT_FALSE(transition.loadingMessage->object().activeSelf());
    transition.SimpleFadeIn(1.0f);
    ASSERT_TRUE(stepUntil([&] { return !transition.loading; }, 1.2));
    EXPECT_FALSE(transition.mCanvas->enabled());
    // Still the menu: the cover came and went without a scene load.
    EXPECT_EQ(activeScene(), 2);
}

// The cutscenes are left unplayed here, unlike in travelTo, so the journey to scene 6 is diverted
// to scene 9. The real target is kept in the cutscene entry, from where the journey can go on
// afterwards.
TEST_F(GameplayTest, TheFirstJourneyAwayFromTheFirstLevelGoesThroughTheCutsceneScene)
{
    toMenu();
    startRun(GameMode::NORMAL);
    GameManager::instance->OnChangeGameplayScene(6, 1.0f);
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 9; }, 3.0));
    EXPECT_TRUE(log_.contains("Force load cutscenes scene"));
    EXPECT_EQ(GameManager::instance->cutScenes.at(0).to, GameScene::CEMENTERIO);
}

TEST_F(GameplayTest, PausingStopsGameTimeAndAllAudioAndShowsTheLivesLeft)
{
    toMenu();
    startRun(GameMode::NORMAL);
    travelTo(4);
    // All three lives of normal mode are spent, so the pause window has to show 0 and not the
    // number used.
    GameManager::instance->usedLifesAmount = 3;
    engine::MusicPlayer& music = runtime().service<engine::AudioManager>().musicPlayer(0);
    // Music is started on purpose, so that there is something for the pause to stop and for
    // continuing to resume.
    music.startPlaylist("Menu");

    GamePlayController::instance->OnClickPauseButton();
    GameplayPauseController& pause = *GameplayPauseController::instance;
    EXPECT_TRUE(pause.paused);
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 0.0);
    EXPECT_TRUE(music.isPaused());
    EXPECT_TRUE(pause.window->activeSelf());
    EXPECT_EQ(pause.lifeAmountText->text(), "0");
    // Frames go on being stepped during the pause, but game time must stand exactly still for
    // those two seconds.
    const double gameTime = runtime().time().time();
    seconds(2.0);
    EXPECT_DOUBLE_EQ(runtime().time().time(), gameTime);

    GamePlayController::instance->OnContinueGameplay();
    EXPECT_FALSE(pause.paused);
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    EXPECT_FALSE(music.isPaused());
    EXPECT_FALSE(pause.window->activeSelf());
}

TEST_F(GameplayTest, BackToTheMenuFromPauseForgetsTheRunsProgressAndTheNextRunStartsAfresh)
{
    toMenu();
    startRun(GameMode::NORMAL);
    travelTo(4);
    catchPlayer();
    ASSERT_EQ(GameManager::instance->usedLifesAmount, 1);

    GamePlayController::instance->OnClickPauseButton();
    GamePlayController::instance->OnBackToMenuFromPause();
    // Checked before any frame is stepped: time runs again at once, as the way back to the menu
    // must not stay frozen by the pause.
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    EXPECT_EQ(countOf(interface_.hud->calls, "OnGamePlayEndByPlayer"), 1);
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2 && settled(); }));
    // The return's interstitial is asked for half a second after the load, so the requests are
    // counted only after that wait.
    seconds(0.5);
    EXPECT_EQ(countOf(interface_.hints->calls, "ResetData"), 1);
    EXPECT_FALSE(AdsManager::instance->followingConnection());
    EXPECT_EQ(countOf(ads_.interstitials->calls, "CanDisplayAd BACK_TO_MENU"), 1);
    EXPECT_TRUE(log_.contains("CROSSPROMO: no interstitial ready for BACK_TO_MENU"));
    // The run's own numbers wait for the next run to reset them.
    EXPECT_EQ(GameManager::instance->usedLifesAmount, 1);

    startRun(GameMode::NORMAL);
    EXPECT_EQ(GameManager::instance->usedLifesAmount, 0);
    EXPECT_EQ(GameManager::instance->currentLifes(), 3);
}

// Extreme mode is the shortest way to game over: its one life is used by the first catch in the
// hut, and the second leads to scene 8.
TEST_F(GameplayTest, TheGameOverWindowReturnsToTheMenuAndClosesOnceTheScreenIsCovered)
{
    toMenu();
    startRun(GameMode::EXTREME);
    travelTo(4);
    catchPlayer();
    catchPlayer();
    ASSERT_EQ(activeScene(), 8);
    GameOverWindowController& window = *GameOverWindowController::instance;
    window.ShowWindow();
    EXPECT_TRUE(window.window->activeSelf());
    window.OnBackToMenu();
    // The fade to the menu takes 2 s. The window is still open at 1.9 s and closed at 2.1 s, so
    // the player never sees it vanish before the screen is covered.
    seconds(1.9);
    EXPECT_TRUE(window.window->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(window.window->activeSelf());
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 2; }, 2.5));
}

TEST_F(GameplayTest, CompletingTheGamePlaysTheFinalSequenceThroughTheFirstLevelTheNewQuarterAndBack)
{
    toMenu();
    startRun(GameMode::NORMAL);
    travelTo(5);
    std::vector<int> loads;
    // Subscribed after the journey to scene 5, so the list holds the loads of the final sequence
    // alone.
    const engine::Subscription loaded = world().sceneLoaded.subscribe(
        [&loads](const engine::SceneHandle& scene) { loads.push_back(scene.index); });
    log_.clear();
    // The levels of this fixture have no final animation: each step goes on
    // as soon as its level has loaded.
    GameManager::instance->OnCompleteGame();
    ASSERT_TRUE(stepUntil([this] { return GameManager::instance->finalCutSceneIndex == 3 && settled(); }));
    // The handler writes into a list local to this test, so it is removed before that list goes
    // away.
    world().sceneLoaded.unsubscribe(loaded);

    EXPECT_EQ(loads, (std::vector<int>{3, 5, 3}));
    const std::vector<std::string> messages = log_.messages(engine::LogLevel::Info);
    std::vector<std::string> fades;
    // The prefix leaves out the simple fades, whose lines begin differently. What remains is one
    // fade out and one fade in for each of the three loads, in order.
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(fades),
                 [](const std::string& line) { return line.starts_with("Start Fade"); });
    EXPECT_EQ(fades,
              (std::vector<std::string>{"Start Fade Out to Scene 3 with duration = 1", "Start Fade In",
                                        "Start Fade Out to Scene 5 with duration = 1", "Start Fade In",
                                        "Start Fade Out to Scene 3 with duration = 1", "Start Fade In"}));
}

TEST_F(GameplayTest, TheRemoveAdsOfferAfterACatchComesOnlyAtItsFrequencyAndHoldsTheCatchUntilClosed)
{
    toMenu();
    startRun(GameMode::NORMAL);
    travelTo(4);
    RemoveAdsPopup& offer = *RemoveAdsPopup::instance;
    offer.OnGetPlacementIds({RemoveAdsPopup::OnDieRemoveAdsPlacement_ID});
    // One below the frequency: this catch must pass without an offer, and catchPlayer also
    // requires the scene change to begin within a second.
    GameManager::instance->dieDisplayedAdAmount = RemoveAdsPopup::RemoveAdsPopupOnDie_AdFrequency - 1;
    catchPlayer();
    EXPECT_FALSE(offer.PopUp()->activeSelf());

    GameManager::instance->dieDisplayedAdAmount = RemoveAdsPopup::RemoveAdsPopupOnDie_AdFrequency;
    // The routine is started directly, because catchPlayer expects the scene change within a
    // second and the open offer holds it back.
    GamePlayController::instance->startRoutine("OnGetCatched");
    ASSERT_TRUE(stepUntil([&offer] { return offer.PopUp()->activeSelf(); }, 5.0));
    EXPECT_EQ(offer.LastPopupPlacementID(), RemoveAdsPopup::OnDieRemoveAdsPlacement_ID);
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 0.0) << "the offer pauses the level";
    // Three seconds with the offer open must not start the scene change. Closing it lets the catch
    // go on, and the count begins again from 0.
    seconds(3.0);
    EXPECT_FALSE(TransitionManager::instance->loading);

    offer.closeButton->onClick.invoke();
    ASSERT_TRUE(stepUntil([] { return TransitionManager::instance->loading; }, 1.0));
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    EXPECT_EQ(GameManager::instance->dieDisplayedAdAmount, 0);
}

TEST_F(GameplayTest, WithAdvertsRemovedTheLoseLifeRequestCountsAsShown)
{
    // Bound before the start, so the whole run sees adverts as removed. One catch that costs a
    // life then raises the count from 0 to 1 although no advert was displayed.
    runtime().container().bind<IAdsManager>().toInstance(adsRemoved());
    toMenu();
    startRun(GameMode::NORMAL);
    travelTo(4);
    catchPlayer();
    EXPECT_EQ(GameManager::instance->dieDisplayedAdAmount, 1);
}

} // namespace
} // namespace flowtest

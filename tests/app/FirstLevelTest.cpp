// The shipped first level as a run from the menu plays it: the intro under
// its date title, which a skip ends at once; a catch that starts the level
// again; the level's parts of the complete-game animation and the sequel
// banner, on their clocks; the tutorial's steps there, the window cutscene,
// the window restored open on a later arrival and the map's fall; the street
// ambience that the window starts and the player's outdoor volumes fade.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/flow/CustomAmbientAudio.h"
#include "game/flow/FirstMenuController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayControllerNeighborhood.h"
#include "game/flow/MusicManager.h"
#include "game/flow/SubtitlesManager.h"
#include "game/flow/TransitionManager.h"
#include "game/flow/TutorialController.h"
#include "game/interface/CompleteGameWindowController.h"
#include "game/interface/GameUIManager.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "game/world/puzzles/PuzlesManager.h"
#include "tests/support/RuntimeTest.h"

namespace {

// Binary-exact frames; each wait of a routine may end a frame late.
constexpr double kFrame = 1.0 / 32.0;
// Four frames are 0.125 s, the room given to routines that chain several waits.
constexpr double kTolerance = 4 * kFrame;

// Drives the real scenes through the game's own singletons. The helpers look these up at each call
// instead of keeping them, because a scene load can replace them.
class FirstLevelTest : public enginetest::RuntimeTest {
protected:
    FirstLevelTest() : RuntimeTest("first-level", GAME_CONTENT_DIR)
    {
        // The seed and the frame length are fixed before a test calls start(), so runs repeat
        // alike.
        useSeed(3);
        useFrame(kFrame);
    }

    // From the logo through Play into the first level, its intro started;
    // no advert fills, so none covers the level.
    void playFromTheMenu()
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before start() below.
        std::ofstream(dataFolder() / "adverts.json")
            << R"({"interstitial": {"fills": false}, "appOpen": {"fills": false}, "rewarded": {"fills": false}})";
        runtime().preferences().setInt("language", 1);
        runtime().preferences().setInt("Age", 18);
        start(0);
        // Scene 2 is the menu. Its controller must exist and the transition into it must be over,
        // because the next call goes through that controller and sets off another load.
        ASSERT_TRUE(
            stepUntil([this] { return activeScene() == 2 && settled() && FirstMenuController::instance; }));
        FirstMenuController::instance->OnLoadGame();
        // Scene 3 is the first level. The index alone is not enough, since intro() dereferences
        // the controller.
        ASSERT_TRUE(stepUntil([this] { return activeScene() == 3 && controller(); }));
        ASSERT_TRUE(stepUntil([this] { return intro().isPlaying(); }));
    }

    // Steps frames until done() holds, for at most limit seconds of game time: 60 s is 1920 frames
    // of 1/32 s. A count below that maximum means success, and the last call of done() catches a
    // condition that first holds after the final frame.
    bool stepUntil(const std::function<bool()>& done, double limit = 60.0)
    {
        return framesUntil(done, static_cast<int>(limit / kFrame)) < static_cast<int>(limit / kFrame) ||
               done();
    }
    // Unscaled time, so a change of the time scale does not bend the lengths measured with it.
    double now() { return runtime().time().unscaledTime(); }
    int activeScene() { return world().activeScene().index; }
    // A missing TransitionManager counts as not settled, so this can be polled from the first
    // frame on.
    bool settled()
    {
        return TransitionManager::instance && !TransitionManager::instance->loading &&
               !world().sceneLoadPending();
    }
    // Null while there is no gameplay controller or the one there belongs to another kind of
    // level, which lets waits use it as a condition. The helpers that dereference it need the
    // first level loaded.
    GameplayControllerNeighborhood* controller()
    {
        return dynamic_cast<GameplayControllerNeighborhood*>(GamePlayController::instance.get());
    }
    engine::TimelineDirector& intro() { return *controller()->playerStartAnimation; }
    bool titleShown() { return SubtitlesManager::instance->title->object().activeSelf(); }
    bool skipButtonShown() { return GameUIManager::isShown(GameUIManager::instance->skipIntroButton); }
    // Stricter than lookFree(): the player must be able to walk as well as look.
    bool playerFree()
    {
        return PlayerController::instance->canMove && SimpleSmoothMouseLook::instance->canLook;
    }
    // After the intro the camera looks again; the tutorial's first step may
    // hold the player where he stands.
    bool lookFree()
    {
        return SimpleSmoothMouseLook::instance->canLook && !GameUIManager::instance->cutSceneEnabled;
    }
    // The window is clickable through its collider, so the collider's switch tells whether the
    // level accepts the click.
    bool windowTakesClicks()
    {
        return controller()->room_window->getComponent<engine::Collider>()->enabled();
    }

    // The intro skipped and the tutorial started at its first step.
    void playIntoTheTutorial()
    {
        playFromTheMenu();
        // A failed ASSERT leaves only the function it stands in, so each caller of such a helper
        // has to ask before it goes on with a level that may not be there.
        ASSERT_FALSE(HasFatalFailure());
        controller()->SkipIntro();
        ASSERT_TRUE(stepUntil([this] { return lookFree(); }, 1.0));
        ASSERT_EQ(tutorial().currentStepNameNow(), TutorialStepName::LOOK_AROUND);
    }
    TutorialController& tutorial() { return *TutorialController::instance; }
    // Puts the tutorial at a step, as though the steps before it were done.
    void tutorialAt(TutorialStepName step)
    {
        // Moves the index alone: no step is ended on the way and earlier ones are not marked
        // completed, so a test sets up whatever else the step needs. If the step is not in the
        // list, the index stays put and the ASSERT below fails.
        for (std::size_t i = 0; i < tutorial().steps.size(); ++i) {
            if (tutorial().steps[i].stepName == step) {
                tutorial().currentStepID = static_cast<int>(i);
            }
        }
        ASSERT_EQ(tutorial().currentStepNameNow(), step);
    }
    engine::Object& mapItem()
    {
        // The items port finds the map while it is inactive too, which the tests rely on when they
        // check that it is hidden.
        return *GamePorts::current().items.get()->puzleItemObjectNow(PuzleItemName::MAP);
    }
    // Local height, the measure that windowOpenPosition is compared with.
    float windowHeight() { return controller()->room_window->transform().localPosition().y; }
};

TEST_F(FirstLevelTest, TheIntroPlaysUnderItsTitleWithThePlayerHeldThenHandsHimTheLevel)
{
    playFromTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(GameUIManager::instance->cutSceneEnabled);
    EXPECT_FALSE(playerFree());
    EXPECT_TRUE(titleShown());
    EXPECT_EQ(SubtitlesManager::instance->title->text(), "October 31st, 11:48 p.m.");
    EXPECT_FALSE(skipButtonShown());
    // A tenth past the second is about three frames, enough for a wait that ends late.
    seconds(1.1);
    EXPECT_TRUE(skipButtonShown()) << "the skip button comes after a second";

    // Nothing is skipped here, so the wait covers the whole timeline; the extra second bounds how
    // late its object may go inactive.
    ASSERT_TRUE(stepUntil([this] { return !intro().object().activeSelf(); }, intro().duration() + 1.0));
    EXPECT_FALSE(GameUIManager::instance->cutSceneEnabled);
    EXPECT_FALSE(skipButtonShown());
    EXPECT_TRUE(lookFree());
    EXPECT_FALSE(controller()->skipIntro);
    EXPECT_TRUE(MusicManager::instance->musicIsPlaying);
    EXPECT_FALSE(windowTakesClicks()) << "the tutorial starts, and its window step opens the window";
}

TEST_F(FirstLevelTest, SkippingTheIntroEndsTheTitleAtOnceAndStillStartsTheTutorialAndTheMusic)
{
    playFromTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    seconds(2.0);
    ASSERT_TRUE(titleShown());
    // Taken before the skip, so the measured time includes the frame that carries the skip out.
    const double skippedAt = now();
    controller()->SkipIntro();
    frames(1);
    EXPECT_FALSE(titleShown()) << "the title ends at once";
    // The skip moves the timeline to its end instead of halting it where it stood.
    EXPECT_DOUBLE_EQ(intro().time(), intro().duration());
    ASSERT_TRUE(stepUntil([this] { return lookFree(); }, 1.0));
    // Two frames are 0.0625 s and three are 0.094 s; the limit of 0.078 s lies between them, so
    // rounding cannot decide the result.
    EXPECT_LE(now() - skippedAt, 2.5 * kFrame) << "the player plays within two frames";
    EXPECT_FALSE(intro().object().activeSelf());
    EXPECT_FALSE(controller()->mantasItem->activeSelf()) << "the blankets are on the bed, not in the hand";
    EXPECT_FALSE(controller()->skipIntro);
    EXPECT_FALSE(GameUIManager::instance->cutSceneEnabled);
    EXPECT_TRUE(MusicManager::instance->musicIsPlaying);
    EXPECT_FALSE(windowTakesClicks());
}

TEST_F(FirstLevelTest, ACatchStartsTheFirstLevelAgainWithAOneSecondFadeAndUsesNoLife)
{
    playFromTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    controller()->SkipIntro();
    seconds(0.5);
    std::vector<int> loads;
    // Records every scene loaded from here on, so a detour through another scene would show as a
    // further entry in the list compared at the end.
    const engine::Subscription loaded = world().sceneLoaded.subscribe(
        [&loads](const engine::SceneHandle& scene) { loads.push_back(scene.index); });
    const double caughtAt = now();
    controller()->startRoutine("OnGetCatched");
    ASSERT_TRUE(stepUntil([] { return TransitionManager::instance->loading; }, 1.0));
    // The target is the level's own index, and the count of used lives below stays at 0, so this
    // catch costs nothing.
    EXPECT_EQ(TransitionManager::instance->targetScene, 3);
    EXPECT_EQ(GameManager::instance->usedLifesAmount, 0);
    const engine::CanvasGroup& fade = *TransitionManager::instance->fadeContent;
    // Full alpha means the screen is covered. The second is counted from the catch and not from
    // the moment loading is set, so the frames between the two use up part of the tolerance.
    ASSERT_TRUE(stepUntil([&fade] { return fade.alpha() >= 1.0f; }, 3.0));
    EXPECT_NEAR(now() - caughtAt, 1.0, kTolerance) << "the level fades out over a second";
    // The load is let finish before the list is compared, or the entry for scene 3 might still be
    // missing.
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    world().sceneLoaded.unsubscribe(loaded);
    EXPECT_EQ(loads, std::vector<int>{3}) << "the hut is not used";
}

// The final animation's part: how long it runs, when the rate button, the
// other buttons and the final camera come, counted from its start.
struct FinalCase {
    const char* name;
    // Written to GameManager before the routine starts: 1 selects the 17 s part, 3 the 23 s part.
    int finalCutSceneIndex;
    // Stored under rateGameKey. In the last part, 0 brings the rate button at 8 s and the others
    // at 11 s; 1 leaves the rate button out and brings the others at 8 s already.
    int rated;
    double ends;
    double rateButtonAt; // < 0: never shown
    double otherButtonsAt;
    double finalCameraAt; // < 0: the part ends before it
};

// GoogleTest finds this by argument type and prints the case's name in failure messages; without
// it the struct would appear as raw bytes.
void PrintTo(const FinalCase& c, std::ostream* out)
{
    *out << c.name;
}

// Joins the level's helpers with GetParam(), so one test body serves every FinalCase.
class FinalAnimationTest : public FirstLevelTest, public ::testing::WithParamInterface<FinalCase> {};

TEST_P(FinalAnimationTest, RunsOnItsClock)
{
    const FinalCase& c = GetParam();
    playFromTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    controller()->SkipIntro();
    seconds(0.5);
    // Both choices have to be in place before the routine starts, as they decide which part plays
    // and which buttons it shows.
    runtime().preferences().setInt(GameplayControllerNeighborhood::rateGameKey, c.rated);
    GameManager::instance->finalCutSceneIndex = c.finalCutSceneIndex;
    CompleteGameWindowController& window = *CompleteGameWindowController::instance;
    engine::Object& finalCamera = *controller()->finalCamera;
    const double startedAt = now();
    // The handle tells when the part is over, which the loop below uses as its end.
    const engine::RoutineHandle part = controller()->startRoutine("PlayFinalAnimation");
    frames(1);
    EXPECT_TRUE(controller()->finalAnimation->isPlaying());
    EXPECT_FALSE(PlayerController::instance->object().activeSelf()) << "the player is hidden";
    EXPECT_FALSE(controller()->van_gameplay->activeSelf());

    // Negative means not seen yet, the same mark that the cases use for "never".
    double rateButtonAt = -1.0;
    double otherButtonsAt = -1.0;
    double finalCameraAt = -1.0;
    // Keeps only the first sighting: a button that appears at 8 s stays at 8 s however long it
    // remains. One never shown keeps -1.0 and so matches the -1.0 in its case, which lets the same
    // EXPECT_NEAR check presence and absence.
    const auto seen = [this, startedAt](double& at, bool shown) {
        if (at < 0.0 && shown) {
            at = now() - startedAt;
        }
    };
    // The condition also does the sampling, once a frame. It samples before it asks whether the
    // part still runs, so the final camera, due at 23 s as the part ends, is still caught.
    ASSERT_TRUE(stepUntil(
        [&] {
            seen(rateButtonAt, window.rateButton->activeInHierarchy());
            // The two buttons count as shown only once both are, so one coming late would move the
            // recorded time.
            seen(otherButtonsAt,
                 window.backButton->activeInHierarchy() && window.mk1Button->activeInHierarchy());
            seen(finalCameraAt, finalCamera.activeInHierarchy());
            return !part.running();
        },
        40.0));
    EXPECT_NEAR(now() - startedAt, c.ends, kTolerance);
    EXPECT_NEAR(rateButtonAt, c.rateButtonAt, kTolerance);
    EXPECT_NEAR(otherButtonsAt, c.otherButtonsAt, kTolerance);
    EXPECT_NEAR(finalCameraAt, c.finalCameraAt, kTolerance);
    // An empty parent makes the camera a root object. That is what lets it stay active while the
    // animation's object, checked last, is inactive.
    if (c.finalCameraAt >= 0.0) {
        EXPECT_EQ(finalCamera.parent(), engine::Ref<engine::Object>{})
            << "the final camera leaves the animation";
        EXPECT_FLOAT_EQ(finalCamera.getComponent<engine::Camera>()->depth(), 5.0f);
        EXPECT_FALSE(controller()->finalAnimation->object().activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, FinalAnimationTest,
                         ::testing::Values(FinalCase{"FirstPart", 1, 0, 17.0, -1.0, -1.0, -1.0},
                                           FinalCase{"LastPartNotRated", 3, 0, 23.0, 8.0, 11.0, 23.0},
                                           FinalCase{"LastPartRated", 3, 1, 23.0, -1.0, 8.0, 23.0}),
                         [](const ::testing::TestParamInfo<FinalCase>& param) {
                             // The case's name becomes the end of the test's name, where
                             // GoogleTest accepts only letters, digits and underscores, and each
                             // name once.
                             return std::string(param.param.name);
                         });

TEST_F(FirstLevelTest, TheSequelBannerShowsNineSecondsOnForSix)
{
    playFromTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    engine::Object& banner = *GameUIManager::instance->sequelBanner;
    controller()->startRoutine("ShowSequelBanner");
    // The checks fall at 8.9, 9.1, 14.9 and 15.1 s, a tenth to either side of the start at 9 s and
    // of the end at 9 + 6 = 15 s.
    seconds(8.9);
    EXPECT_FALSE(banner.activeSelf());
    seconds(0.2);
    EXPECT_TRUE(banner.activeSelf());
    seconds(5.8);
    EXPECT_TRUE(banner.activeSelf());
    seconds(0.2);
    EXPECT_FALSE(banner.activeSelf());
}

TEST_F(FirstLevelTest, TheTutorialRefusesAStepOtherThanTheCurrentOneAndGoesOnWithTheCurrentOne)
{
    playIntoTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(log_.contains("On Start Step LOOK_AROUND"));
    EXPECT_FALSE(GameUIManager::isShown(GameUIManager::instance->joystick))
        << "the first step holds the player";
    EXPECT_FALSE(PlayerController::instance->canMove);

    // TAKE_MAP is a real step but not the current one. The refusal shows as a logged error, and
    // the checks below make sure that neither the index, the completed mark nor the window has
    // changed.
    tutorial().OnEndStep(TutorialStepName::TAKE_MAP);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "Ha terminado un paso del tutorial que no tocaba"));
    EXPECT_EQ(tutorial().currentStepNameNow(), TutorialStepName::LOOK_AROUND) << "nothing changes";
    EXPECT_FALSE(tutorial().steps[0].completed);
    EXPECT_FALSE(windowTakesClicks());

    // The current step, by contrast, is marked completed and the next one starts within the same
    // call, with no frame in between.
    tutorial().OnEndStep(TutorialStepName::LOOK_AROUND);
    EXPECT_TRUE(tutorial().steps[0].completed);
    EXPECT_EQ(tutorial().currentStepNameNow(), TutorialStepName::OPEN_WINDOW);
    EXPECT_TRUE(log_.contains("On Start Step OPEN_WINDOW"));
    EXPECT_TRUE(windowTakesClicks()) << "the window step opens the window to clicks";
}

TEST_F(FirstLevelTest, TheNextRunFromTheMenuStartsTheTutorialOverAndHearsItsFirstLookAgain)
{
    playIntoTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    // Stands for the player's first drag of the camera, which LOOK_AROUND waits for; the step ends
    // about a second later.
    SimpleSmoothMouseLook::instance->OnStartOrbit({0.0f, 0.0f});
    seconds(1.1);
    ASSERT_EQ(tutorial().currentStepNameNow(), TutorialStepName::OPEN_WINDOW)
        << "a second on, the look step ends";

    controller()->OnBackToMenuFromPause();
    ASSERT_TRUE(
        stepUntil([this] { return activeScene() == 2 && settled() && FirstMenuController::instance; }));
    // The tutorial is already back at its first step in the menu, before the new run begins.
    EXPECT_EQ(tutorial().currentStepNameNow(), TutorialStepName::LOOK_AROUND);
    EXPECT_FALSE(tutorial().steps[0].completed);
    FirstMenuController::instance->OnLoadGame();
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 3 && controller() && intro().isPlaying(); }));
    controller()->SkipIntro();
    ASSERT_TRUE(stepUntil([this] { return lookFree(); }, 1.0));
    // The same gesture as in the first run. If the tutorial no longer listened for it after the
    // restart, the step would stay at LOOK_AROUND.
    SimpleSmoothMouseLook::instance->OnStartOrbit({0.0f, 0.0f});
    seconds(1.1);
    EXPECT_EQ(tutorial().currentStepNameNow(), TutorialStepName::OPEN_WINDOW);
}

TEST_F(FirstLevelTest, TakingTheMapEndsOnlyTheTakeMapStepAndOnlyWithTheTutorialOn)
{
    playIntoTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    PuzleItemBehaviour& map = *mapItem().getComponent<PuzleItemBehaviour>();
    // The same call is made three times with one condition changed each time: the wrong step, the
    // right step with the setting off, the right step with it on. Only the third moves the
    // tutorial forward.
    controller()->OnTakePuzleItem(map);
    EXPECT_EQ(tutorial().currentStepNameNow(), TutorialStepName::LOOK_AROUND) << "not its step";
    EXPECT_FALSE(log_.containsAt(engine::LogLevel::Error, "Ha terminado un paso del tutorial que no tocaba"))
        << "the level asks only at its step";

    tutorialAt(TutorialStepName::TAKE_MAP);
    ASSERT_FALSE(HasFatalFailure());
    GameManager::instance->tutorialEnabled = false;
    controller()->OnTakePuzleItem(map);
    EXPECT_EQ(tutorial().currentStepNameNow(), TutorialStepName::TAKE_MAP) << "the tutorial setting is off";

    GameManager::instance->tutorialEnabled = true;
    controller()->OnTakePuzleItem(map);
    EXPECT_EQ(tutorial().currentStepNameNow(), TutorialStepName::PLACE_MAP);
}

TEST_F(FirstLevelTest, TheLastStepStoresTheTutorialCompletedAndLeavesItAtNoStep)
{
    playIntoTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    tutorialAt(TutorialStepName::FIRST_TRAVEL);
    ASSERT_FALSE(HasFatalFailure());
    tutorial().OnEndStep(TutorialStepName::FIRST_TRAVEL);
    EXPECT_EQ(runtime().preferences().getInt(GameManager::tutorialCompletedKey), 1);
    EXPECT_FALSE(GameManager::instance->tutorialEnabled) << "the tutorial setting goes off";
    // With the list finished there is no current step, and the optional says so by being empty.
    EXPECT_EQ(tutorial().currentStepNameNow(), std::nullopt);
    EXPECT_TRUE(GameUIManager::isShown(GameUIManager::instance->hintsButton));

    // Once ended, every step is refused and nothing reads past the list.
    log_.clear();
    tutorial().OnEndStep(TutorialStepName::FIRST_TRAVEL);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "Ha terminado un paso del tutorial que no tocaba"));
    // The reset also has to work from this ended state: it returns to the first step and clears
    // the completed marks, the last one included.
    tutorial().ResetData();
    EXPECT_EQ(tutorial().currentStepNameNow(), TutorialStepName::LOOK_AROUND);
    EXPECT_FALSE(tutorial().steps.back().completed);
}

TEST_F(FirstLevelTest, OpeningTheWindowPlaysItsCutsceneThenHandsThePlayerTheBlanketsStep)
{
    playIntoTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    // Ends the look step first, so that OPEN_WINDOW is the current step when the window opens.
    tutorial().OnEndStep(TutorialStepName::LOOK_AROUND);
    const float closedHeight = windowHeight();
    // Two separate calls: this one records the puzzle as solved in PuzlesManager, which accepts it
    // only for the level being played, and the next makes the level act on it.
    PuzlesManager::instance->OnCompletePuzle(PuzleName::OPEN_START_ROOM_WINDOW);
    controller()->OnMakePuzleAction(PuzleName::OPEN_START_ROOM_WINDOW, true);
    frames(1);
    EXPECT_TRUE(controller()->startAnimation->object().activeSelf());
    EXPECT_TRUE(GameUIManager::instance->cutSceneEnabled);
    EXPECT_FALSE(playerFree());
    seconds(GameplayControllerNeighborhood::kWindowOpenSeconds + kTolerance);
    EXPECT_FLOAT_EQ(windowHeight(), controller()->windowOpenPosition);
    // Guards the check above, which would prove nothing if the closed and the open height were the
    // same.
    EXPECT_NE(windowHeight(), closedHeight);

    // The log line marks the moment when control goes back to the player. The limit is the
    // cutscene's own length and three seconds more.
    ASSERT_TRUE(stepUntil([this] { return log_.contains("Devolver el control al jugador"); },
                          controller()->startAnimation->duration() + 3.0));
    EXPECT_TRUE(playerFree());
    EXPECT_FALSE(controller()->startAnimation->object().activeSelf());
    EXPECT_FALSE(GameUIManager::instance->cutSceneEnabled);
    EXPECT_TRUE(controller()->useMantasPuzleAction->activeSelf());
    EXPECT_EQ(tutorial().currentStepNameNow(), TutorialStepName::SEARCH_MANTAS);
    EXPECT_FALSE(mapItem().activeSelf()) << "the map waits for the hiding step";
    EXPECT_TRUE(GameUIManager::isShown(GameUIManager::instance->pauseButton));
}

TEST_F(FirstLevelTest, ReturningAfterTheWindowWasOpenedShowsItOpenAtOnceWithoutItsCutscene)
{
    playIntoTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    seconds(0.5);
    // Only the record is set and the level is not told, so its cutscene never starts on this
    // visit. What the next arrival shows must come from the record, which outlives the scene load.
    PuzlesManager::instance->OnCompletePuzle(PuzleName::OPEN_START_ROOM_WINDOW);
    controller()->startRoutine("OnGetCatched");
    ASSERT_TRUE(stepUntil([] { return TransitionManager::instance->loading; }, 2.0));
    // The level reloads itself, so the scene index is 3 before and after and cannot tell the two
    // apart; the load event can.
    bool reloaded = false;
    const engine::Subscription loaded =
        world().sceneLoaded.subscribe([&reloaded](const engine::SceneHandle&) { reloaded = true; });
    ASSERT_TRUE(stepUntil([this, &reloaded] { return reloaded && settled(); }));
    world().sceneLoaded.unsubscribe(loaded);
    seconds(0.5);
    EXPECT_FLOAT_EQ(windowHeight(), controller()->windowOpenPosition) << "open at once";
    EXPECT_FALSE(windowTakesClicks());
    EXPECT_FALSE(controller()->startAnimation->object().activeSelf()) << "no cutscene";
    // The log has not been cleared since the start, so this covers both visits.
    EXPECT_FALSE(log_.contains("Devolver el control al jugador"));
    EXPECT_TRUE(controller()->useMantasPuzleAction->activeSelf());
    EXPECT_TRUE(mapItem().activeSelf());
}

TEST_F(FirstLevelTest, TheOpenedWindowStartsTheStreetAmbienceWhichFadesWithThePlayersOutdoorVolumes)
{
    using State = CustomAmbientAudio::AmbientSoundState;
    playIntoTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    CustomAmbientAudio& street = *controller()->ambientAudio;
    // Asks the audio manager whether the group really sounds, apart from the state that
    // CustomAmbientAudio reports; the two are checked against each other at each stop.
    const auto playing = [this] {
        return runtime().service<engine::AudioManager>().isGroupPlaying("street_ambient");
    };
    EXPECT_FALSE(playing()) << "the bedroom is quiet";
    tutorial().OnEndStep(TutorialStepName::LOOK_AROUND);
    PuzlesManager::instance->OnCompletePuzle(PuzleName::OPEN_START_ROOM_WINDOW);
    controller()->OnMakePuzleAction(PuzleName::OPEN_START_ROOM_WINDOW, true);
    ASSERT_TRUE(stepUntil([this] { return log_.contains("Devolver el control al jugador"); }));
    EXPECT_FALSE(log_.contains("no street ambience to start"));
    EXPECT_TRUE(playing());
    EXPECT_EQ(street.state(), State::PLAYING);

    // Places the player directly, without walking, then gives physics a few frames to notice which
    // volumes he has left and entered.
    const auto goTo = [this](const engine::Vector3& position) {
        PlayerController::instance->object().transform().setPosition(position);
        frames(4);
    };
    // A place to stand and whether the street is heard there. The silent bedroom comes between two
    // heard places, so the fade out and the return are both exercised.
    struct Stop {
        const char* where;
        engine::Vector3 position;
        bool heard;
    };
    // Behind the house (a zone below the street's volume), back into the
    // bedroom, out onto the street (the volume itself).
    for (const Stop& stop :
         {Stop{"backyard", {0.0f, 0.62f, 20.0f}, true}, Stop{"bedroom", {-3.0f, 3.62f, 1.3f}, false},
          Stop{"street", {0.0f, 0.62f, -9.0f}, true}}) {
        SCOPED_TRACE(stop.where);
        goTo(stop.position);
        // Waits out a whole fade, because in the bedroom the sound may go on until the fade has
        // ended.
        seconds(street.fadeOutTime + kTolerance);
        EXPECT_EQ(playing(), stop.heard);
        EXPECT_EQ(street.state(), stop.heard ? State::PLAYING : State::NONE);
    }
}

// The map's fall with the tutorial at its hiding step, the tutorial setting
// on or off: how long it runs and whether it ends the step.
class MapFallTest : public FirstLevelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MapFallTest, FallsWhileThePlayerHidesAndEndsTheHidingStepOnlyWithTheTutorialOn)
{
    const bool tutorialOn = GetParam();
    playIntoTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    tutorialAt(TutorialStepName::HIDE);
    ASSERT_FALSE(HasFatalFailure());
    // tutorialAt() moves only the index, so the map is hidden by hand. Otherwise the last check
    // could not tell whether the step's end had shown it.
    mapItem().setActive(false);
    GameManager::instance->tutorialEnabled = tutorialOn;
    // Taken before the call, so the measured length includes the delay ahead of the animation.
    const double startedAt = now();
    controller()->PlayFallMapAnimation();
    frames(1);
    EXPECT_TRUE(GameUIManager::instance->cutSceneEnabled);
    // The animation's object becomes active only after this delay, while the cutscene state is on
    // from the first frame.
    seconds(GameplayControllerNeighborhood::kFallMapDelay);
    EXPECT_TRUE(controller()->fallMapAnimation->object().activeSelf());
    ASSERT_TRUE(stepUntil([this] { return !controller()->fallMapAnimation->object().activeSelf(); }, 20.0));
    // The whole fall is the delay plus the timeline's length, the same with the tutorial setting
    // on or off.
    EXPECT_NEAR(now() - startedAt,
                GameplayControllerNeighborhood::kFallMapDelay + controller()->fallMapAnimation->duration(),
                kTolerance);
    EXPECT_FALSE(GameUIManager::instance->cutSceneEnabled);
    // With the setting off the fall still plays to its end, but the step stays at HIDE and the map
    // stays hidden.
    EXPECT_EQ(tutorial().currentStepNameNow(),
              tutorialOn ? TutorialStepName::UNHIDE : TutorialStepName::HIDE);
    EXPECT_EQ(mapItem().activeSelf(), tutorialOn) << "the hiding step's end shows the map";
}

// Bool() runs the test for false and for true, and the names Off and On tell the two apart in the
// results.
INSTANTIATE_TEST_SUITE_P(TutorialSetting, MapFallTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "On" : "Off");
                         });

} // namespace

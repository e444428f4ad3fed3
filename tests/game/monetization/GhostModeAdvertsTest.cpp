/*
 * Runs the advert manager in a simulated level and checks two loops against the clock: the
 * ghost-mode breaks and the connection watchdog. The game double, the interstitial double and the
 * connectivity double stand around the manager; the game and interstitial doubles write notes that
 * begin with the time, and the tests compare the order of those notes and their distance from
 * startedAt_. A test sets its flags or rates, starts a loop, lets simulated time pass and then
 * reads the notes. The parameterised suites run one body over a table of blocking states, faulty
 * pools, waits or popup gates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/foundation/bevents/application/BEventProvider.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/cutscenes/GhostCutscenes.h"
#include "tests/game/monetization/AdvertBreakDoubles.h"
#include "tests/support/RuntimeTest.h"

namespace {

using monetizationtest::GameAroundBreaks;

// The text of a note without its time.
std::string what(const std::string& note)
{
    // Cuts at the first space, so "97.0 SimpleFadeOut loading" gives "SimpleFadeOut loading" with
    // its own space kept. A note without a space comes back whole, because npos + 1 wraps to 0.
    return note.substr(note.find(' ') + 1);
}

// The advert manager in a level with the cutscene pool of
// tests/fixtures/flow/templates/ghost (the ghost cutscenes G1 and G2, 4 s
// each with the advert signal at 1 s; no hints) and the game around it.
class GhostModeTest : public enginetest::RuntimeTest {
protected:
    GhostModeTest() : RuntimeTest("flow") {}

    void prepareRuntime(engine::Runtime& made) override
    {
        // The doubles are fields created with the fixture, before SetUp runs, and are bound as
        // shared instances. A test can therefore change ads_, interstitials_ or connection_ later
        // and the code that resolved them sees the change.
        made.container().bind<IBEventProvider>().toInstance(std::make_shared<BEventProvider>());
        made.container().bind<IAdsManager>().toInstance(ads_);
        made.container().bind<IAdsIVDisplayer>().toInstance(interstitials_);
        made.container().bind<IConnectivityChecker>().toInstance(connection_);
    }
    void SetUp() override
    {
        // A fatal failure inside start() would end only start() itself; the macro makes SetUp stop
        // too, so nothing below works on a runtime that did not come up.
        ASSERT_NO_FATAL_FAILURE(start(10));
        world().instantiate("templates/ghost/cutscene-pool.json");
        // The hint list is emptied before awake() is called by hand, so awake() meets a pool that
        // has ghost cutscenes and no hints.
        pool().hintCutscenesObjects.clear();
        pool().awake();
        game_ = world().createObject("Game")->addComponent<GameAroundBreaks>().get();
        manager_ = world().createObject("Ads")->addComponent<AdsManager>().get();
        frames(1);
        // Taken after the first frame, once the game and the manager are in place. Every expected
        // time in these tests counts from here, not from the start of the runtime.
        startedAt_ = now();
    }

    GhostCutscenes& pool() { return component<GhostCutscenes>("GhostCutscenes"); }
    AdsManager& manager() { return *manager_; }
    GameAroundBreaks& game() { return *game_; }
    double now() { return runtime().time().unscaledTime(); }
    // atof reads the leading number of the note and stops at the space, so the rest of the text
    // does not matter.
    double sinceStart(const std::string& note) const { return std::atof(note.c_str()) - startedAt_; }

    // The notes of the game, without their times.
    std::vector<std::string> calls() const
    {
        std::vector<std::string> names;
        for (const std::string& note : game_->calls) {
            names.push_back(what(note));
        }
        return names;
    }
    int count(const std::string& call) const
    {
        const std::vector<std::string> names = calls();
        return static_cast<int>(std::count(names.begin(), names.end(), call));
    }
    // The seconds from the start to the n-th (from 1) note of `call`; -1 when none.
    double timeOf(const std::string& call, int nth = 1) const
    {
        for (const std::string& note : game_->calls) {
            // The name is compared first, so nth goes down only on a match. With nth = 3 the first
            // two matches leave 2 and 1, and the third reaches 0 and is returned.
            if (what(note) == call && --nth == 0) {
                return sinceStart(note);
            }
        }
        return -1.0;
    }
    // Counts the breaks since the start of the test, not since the last call: asking for 3 and
    // then for 4 waits for one more. The count is read again after the wait, so running into the
    // frame limit gives false and the caller's assertion reports it.
    bool untilBreaksEnded(int breaks, int limitFrames = 4000)
    {
        framesUntil([&] { return count("OnExitCinematic") >= breaks; }, limitFrames);
        return count("OnExitCinematic") >= breaks;
    }
    engine::AudioManager& audio() { return runtime().service<engine::AudioManager>(); }

    std::shared_ptr<monetizationtest::SwitchableAdsManager> ads_ =
        std::make_shared<monetizationtest::SwitchableAdsManager>();
    std::shared_ptr<monetizationtest::AnsweringIVDisplayer> interstitials_ =
        std::make_shared<monetizationtest::AnsweringIVDisplayer>();
    std::shared_ptr<monetizationtest::SwitchableConnectivity> connection_ =
        std::make_shared<monetizationtest::SwitchableConnectivity>();
    // Plain pointers to components that live in the world. After a test destroys one of these
    // objects, it must not go through game() or manager() for it again.
    GameAroundBreaks* game_ = nullptr;
    AdsManager* manager_ = nullptr;
    double startedAt_ = 0.0;
};

TEST_F(GhostModeTest, ABreakFadesOutPlaysACutsceneAroundTheInterstitialAndRestoresTheGame)
{
    // A volume other than 1 shows that the break puts back the value it found; a plain reset to
    // full volume would fail the check for 0.8 below.
    audio().setMasterVolume(0.8f);
    manager().OnStartGhostMode();
    seconds(96.5);
    EXPECT_TRUE(game().calls.empty()) << "nothing before 97 s of play";
    framesUntil([&] { return count("OnEnterCutscene") == 1; });
    EXPECT_NEAR(timeOf("SimpleFadeOut loading"), 97.0, 0.3);
    EXPECT_NEAR(timeOf("OnEnterCutscene"), 99.0, 0.3);
    EXPECT_TRUE(object("G2").activeInHierarchy()) << "the pool's first pick";
    // Time scale 0 holds the game still, yet the cutscene goes on: it enters at 99 s and its
    // signal at 1 s brings the interstitial at 100 s. The cutscene therefore has to run on
    // unscaled time.
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 0.0);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 0.0f);

    ASSERT_TRUE(untilBreaksEnded(1));
    EXPECT_EQ(calls(), (std::vector<std::string>{"SimpleFadeOut loading", "CloseMapWindow", "SimpleFadeIn",
                                                 "OnEnterCutscene", "SimpleFadeOut loading", "SimpleFadeIn",
                                                 "OnExitCinematic"}));
    ASSERT_EQ(interstitials_->shown.size(), 1u);
    EXPECT_EQ(what(interstitials_->shown[0]), "GHOST_MODE");
    EXPECT_NEAR(std::atof(interstitials_->shown[0].c_str()) - startedAt_, 100.0, 0.3)
        << "at the advert signal";
    EXPECT_EQ(manager().displayedAdAmount, 1);
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 0.8f);
    EXPECT_FALSE(object("G2").activeInHierarchy());
    EXPECT_TRUE(log_.contains("ghost-mode break over: time scale 1, master volume 0.8"));

    // The next break counts its interval from the end of this one.
    const double ended = timeOf("OnExitCinematic");
    // A complete break leaves two "SimpleFadeOut loading" notes, one before the cutscene and one
    // after it, so the third belongs to the second break.
    framesUntil([&] { return count("SimpleFadeOut loading") == 3; }, 1000);
    EXPECT_NEAR(timeOf("SimpleFadeOut loading", 3) - ended, 97.0, 0.6);
}

// One blocking state of the game, named by a pointer to a bool member, so that a single test body
// can set and clear whichever flag the row gives.
struct BlockCase {
    const char* name;
    bool GameAroundBreaks::*flag;
};

class GhostModeBlockTest : public GhostModeTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(GhostModeBlockTest, ABlockedBreakIsTriedAgainEveryTwoAndAHalfSeconds)
{
    manager().OnStartGhostMode();
    // The dot binds tighter than the .* operator, so GetParam().flag is read first and then
    // applied to the game.
    game().*GetParam().flag = true;
    seconds(100.6);
    EXPECT_EQ(count("SimpleFadeOut loading"), 0);
    // Cleared at 100.6 s, between the tries at 99.5 s and 102 s. A break that started as soon as
    // the block ended would come too early for the expected time.
    game().*GetParam().flag = false;
    framesUntil([&] { return count("SimpleFadeOut loading") == 1; });
    // Tried at 97 and 99.5, then at 102, where nothing blocks.
    EXPECT_NEAR(timeOf("SimpleFadeOut loading"), 102.0, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Blocks, GhostModeBlockTest,
                         ::testing::Values(BlockCase{"Travelling", &GameAroundBreaks::travelling},
                                           BlockCase{"Cutscene", &GameAroundBreaks::cutSceneEnabled},
                                           BlockCase{"GameCompleted", &GameAroundBreaks::gameCompleted},
                                           BlockCase{"Arcade", &GameAroundBreaks::arcadePlaying},
                                           BlockCase{"Loading", &GameAroundBreaks::loading}),
                         [](const ::testing::TestParamInfo<BlockCase>& param) {
                             // The name becomes part of the test's name, where googletest accepts
                             // letters, digits and underscores and wants no duplicates within a
                             // suite.
                             return std::string(param.param.name);
                         });

// The offer belongs to the fourth break, not to the end of the third. That break finds the count
// at 3, makes the offer and goes back to 0, then shows its own interstitial, which leaves 1 while
// four have been shown in all.
TEST_F(GhostModeTest, TheRemoveAdsOfferComesAfterEveryThreeShownInterstitials)
{
    manager().ghostMode_IV_AdRate = 10;
    manager().OnStartGhostMode();
    ASSERT_TRUE(untilBreaksEnded(3));
    EXPECT_EQ(count("remove-ads offer"), 0);
    EXPECT_EQ(manager().displayedAdAmount, 3);
    ASSERT_TRUE(untilBreaksEnded(4));
    EXPECT_EQ(count("remove-ads offer"), 1);
    EXPECT_EQ(manager().displayedAdAmount, 1) << "counted again from 0";
    EXPECT_EQ(interstitials_->shown.size(), 4u);
}

// Starting at 3 makes the offer due in the first break. As the popup refuses it, the count is not
// cleared, and the interstitial of the same break takes it from 3 to 4; an accepted offer would
// have left 1.
TEST_F(GhostModeTest, AnOfferThePopupRefusesKeepsTheCount)
{
    game().offerAccepts = false;
    manager().ghostMode_IV_AdRate = 10;
    manager().displayedAdAmount = 3;
    manager().OnStartGhostMode();
    ASSERT_TRUE(untilBreaksEnded(1));
    EXPECT_EQ(manager().displayedAdAmount, 4);
}

// The count follows interstitials that were really shown, so a refusal leaves it at 0. The break
// must still reach its end, since that is where time scale and volume are put back.
TEST_F(GhostModeTest, ARefusedInterstitialLeavesTheCountAndTheCutsceneGoesOn)
{
    interstitials_->canDisplay = false;
    manager().OnStartGhostMode();
    ASSERT_TRUE(untilBreaksEnded(1));
    EXPECT_EQ(manager().displayedAdAmount, 0);
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 1.0f);
}

TEST_F(GhostModeTest, RemovingAdvertsInTheOfferEndsTheBreaks)
{
    manager().displayedAdAmount = 3;
    // Adverts are removed while the offer is being made, which is before the interstitial of that
    // break. The break has to notice this in the middle of its run: it shows no interstitial,
    // restores the game and ends the loop.
    game().onOffer = [this] { ads_->removed = true; };
    manager().OnStartGhostMode();
    ASSERT_TRUE(untilBreaksEnded(1));
    EXPECT_TRUE(interstitials_->shown.empty());
    EXPECT_FALSE(manager().running);
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 1.0f);
    EXPECT_FALSE(object("G2").activeInHierarchy());
    seconds(300);
    EXPECT_EQ(count("SimpleFadeOut loading"), 2) << "the break's own two fades, no further break";
}

// The fade-out comes at 97 s and the cutscene would enter at 99 s, so this stop falls between
// them, at about 98 s. The screen must still fade in again, or the player would be left with a
// faded screen.
TEST_F(GhostModeTest, AStopWhileFadedOutFadesBackInWithoutACutscene)
{
    manager().OnStartGhostMode();
    framesUntil([&] { return count("SimpleFadeOut loading") == 1; });
    seconds(1);
    manager().OnStopGhostModeAds();
    seconds(300);
    EXPECT_EQ(calls(), (std::vector<std::string>{"SimpleFadeOut loading", "CloseMapWindow", "SimpleFadeIn"}));
    EXPECT_FALSE(object("G1").activeInHierarchy());
    EXPECT_FALSE(object("G2").activeInHierarchy());
}

// Once the cutscene has been entered, time stands still and the sound is off, so a stop may not
// cut the break short. It ends the loop afterwards: the 300 s waited here would hold several more
// breaks.
TEST_F(GhostModeTest, AStopDuringTheBreakLetsItEndThenNoMoreBreaksCome)
{
    manager().OnStartGhostMode();
    framesUntil([&] { return count("OnEnterCutscene") == 1; });
    manager().OnStopGhostModeAds();
    ASSERT_TRUE(untilBreaksEnded(1));
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    seconds(300);
    EXPECT_EQ(count("OnEnterCutscene"), 1);
}

// The second start comes at 50 s, so its break is due at 50 + 97 = 147 s. At 146 s the first
// loop's break would long have shown itself if that loop were still running.
TEST_F(GhostModeTest, StartingAgainReplacesTheRunningLoop)
{
    manager().OnStartGhostMode();
    seconds(50);
    manager().OnStartGhostMode();
    seconds(96);
    EXPECT_EQ(count("SimpleFadeOut loading"), 0) << "the first loop's break at 97 s does not come";
    framesUntil([&] { return count("SimpleFadeOut loading") == 1; });
    EXPECT_NEAR(timeOf("SimpleFadeOut loading"), 147.0, 0.6);
}

// A pool the break cannot use: the names of the objects to put into it, and a piece of the log
// text that must report the problem.
struct FaultyPoolCase {
    const char* name;
    std::vector<std::string> ghosts;
    const char* error;
};

class GhostModeFaultyPoolTest : public GhostModeTest, public ::testing::WithParamInterface<FaultyPoolCase> {};

TEST_P(GhostModeFaultyPoolTest, ABreakWithoutAPlayableCutsceneIsSkippedAndTheGameGoesOn)
{
    pool().ghostCutscenesObjects.clear();
    for (const std::string& name : GetParam().ghosts) {
        pool().ghostCutscenesObjects.emplace_back(object(name));
    }
    // The pool was filled after its earlier awake(), so awake() runs again on the new list before
    // the loop starts.
    pool().awake();
    manager().OnStartGhostMode();
    ASSERT_TRUE(untilBreaksEnded(1));
    EXPECT_TRUE(log_.contains(GetParam().error));
    // The break finds out only after it has entered the cutscene state, so OnEnterCutscene must be
    // paired with OnExitCinematic even though nothing plays. The second fade-out and fade-in of a
    // complete break are absent.
    EXPECT_EQ(calls(), (std::vector<std::string>{"SimpleFadeOut loading", "CloseMapWindow", "SimpleFadeIn",
                                                 "OnEnterCutscene", "OnExitCinematic"}));
    EXPECT_DOUBLE_EQ(runtime().time().timeScale(), 1.0);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 1.0f);
    EXPECT_FALSE(object("NoAdvert").activeInHierarchy());
    EXPECT_TRUE(interstitials_->shown.empty());
    ASSERT_TRUE(untilBreaksEnded(2)) << "the loop goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Pools, GhostModeFaultyPoolTest,
    ::testing::Values(FaultyPoolCase{"Empty", {}, "has no cutscene to give"},
                      FaultyPoolCase{"NoAdvertSignal",
                                     {"NoAdvert"},
                                     "cutscene 'GhostCutscenes/NoAdvert' has no advert signal"}),
    [](const ::testing::TestParamInfo<FaultyPoolCase>& param) { return std::string(param.param.name); });

TEST_F(GhostModeTest, WithAdvertsRemovedNothingStarts)
{
    ads_->removed = true;
    manager().OnStartGhostMode();
    manager().StartConnectionChecker();
    EXPECT_FALSE(manager().running);
    EXPECT_FALSE(manager().followingConnection());
    // A stop with nothing running must leave no trace either. The 200 s that follow reach well
    // past 97 s, when a first break would be due.
    manager().OnStopGhostModeAds();
    seconds(200);
    EXPECT_TRUE(game().calls.empty());
}

// The value is multiplied and the offset added, then the result is held between 0 and INT_MAX: 100
// * 1000 - 3000 = 97000, and 3 * 1000 - 3000 = 0. The INT_MAX and INT_MIN rows have products that
// do not fit an int, so they must end at the nearer limit and not wrap round.
TEST(AdsManagerMillisecondsTest, RemoteSecondsBecomeMillisecondsClampedToAWait)
{
    EXPECT_EQ(clampedMilliseconds(100, 1000, -3000), 97000);
    EXPECT_EQ(clampedMilliseconds(3, 1000, -3000), 0);
    EXPECT_EQ(clampedMilliseconds(-20, 1000), 0);
    EXPECT_EQ(clampedMilliseconds(INT_MAX, 1000), INT_MAX);
    EXPECT_EQ(clampedMilliseconds(INT_MIN, 1000, -3000), 0);
}

// The connection watchdog, offline from the start unless a test says so.
class ConnectionWatchdogTest : public GhostModeTest {
protected:
    // The base SetUp does not start the checker, so the connection is already down when a test
    // calls StartConnectionChecker().
    void SetUp() override
    {
        GhostModeTest::SetUp();
        connection_->online = false;
    }
};

// The blocker's time follows from closing the warning at 70 s: first the part of postWarning
// beyond the 60 s grace time, then a new grace time. For 100 that is 70 + 40 + 60 = 170; for 60
// and for 10 nothing is left over, so 70 + 60 = 130.
struct RecheckCase {
    const char* name;
    int postWarning;
    double blockerAt;
};

class ConnectionRecheckTest : public ConnectionWatchdogTest,
                              public ::testing::WithParamInterface<RecheckCase> {};

TEST_P(ConnectionRecheckTest, OfflineThroughoutAWarningComesThenABlocker)
{
    manager().connectionPostWarningTimeCheck = GetParam().postWarning;
    manager().StartConnectionChecker();
    seconds(59.5);
    EXPECT_TRUE(game().calls.empty());
    seconds(10.5);
    EXPECT_NEAR(timeOf("internet popup warning"), 60.0, 0.3);
    // The warning has been open since about 60 s, but the next wait counts from this close at 70
    // s.
    game().closePopup();
    framesUntil([&] { return count("internet popup blocker") == 1; }, 2000);
    EXPECT_NEAR(timeOf("internet popup blocker"), GetParam().blockerAt, 0.6);
    game().closePopup();
    seconds(400);
    EXPECT_EQ(calls(), (std::vector<std::string>{"internet popup warning", "internet popup blocker"}))
        << "no re-check after the blocker";
}

INSTANTIATE_TEST_SUITE_P(Waits, ConnectionRecheckTest,
                         ::testing::Values(RecheckCase{"SameAsGrace", 60, 130.0},
                                           RecheckCase{"LongerThanGrace", 100, 170.0},
                                           // Shorter than the grace time: no wait before the new grace time.
                                           RecheckCase{"ShorterThanGrace", 10, 130.0}),
                         [](const ::testing::TestParamInfo<RecheckCase>& param) {
                             return std::string(param.param.name);
                         });

// The connection returns at 30 s, halfway through the grace time of 60 s, and the remaining wait
// is long enough for both popups to have come.
TEST_F(ConnectionWatchdogTest, BackOnlineWithinTheGraceTimeShowsNoPopup)
{
    manager().StartConnectionChecker();
    seconds(30);
    connection_->set(true);
    seconds(300);
    EXPECT_TRUE(game().calls.empty());
}

// The warning is due at 60 s and is held back, not dropped: it appears as soon as the pause ends
// at 100 s, without another grace time.
TEST_F(ConnectionWatchdogTest, APopupWaitsForTheBlockingStateToEnd)
{
    game().paused = true;
    manager().StartConnectionChecker();
    seconds(100);
    EXPECT_TRUE(game().calls.empty());
    game().paused = false;
    framesUntil([&] { return !game().calls.empty(); });
    EXPECT_NEAR(timeOf("internet popup warning"), 100.0, 0.6);
}

// With time scale 0 the first 100 s do not count towards the grace time. The full 60 s start
// afterwards, which gives 160 s on the unscaled clock of the notes.
TEST_F(ConnectionWatchdogTest, TheGraceTimeIsGameTime)
{
    manager().StartConnectionChecker();
    runtime().time().setTimeScale(0.0);
    seconds(100);
    EXPECT_TRUE(game().calls.empty());
    runtime().time().setTimeScale(1.0);
    framesUntil([&] { return !game().calls.empty(); }, 1000);
    EXPECT_NEAR(timeOf("internet popup warning"), 160.0, 0.6);
}

// If the second notice at 20 s restarted the grace time, the warning would come at 80 s. At 70 s
// it must already be there, exactly once.
TEST_F(ConnectionWatchdogTest, OfflineNoticesDuringARunAreIgnored)
{
    manager().StartConnectionChecker();
    seconds(20);
    connection_->set(false);
    seconds(50);
    EXPECT_EQ(count("internet popup warning"), 1);
}

// One change that should close the gate. The lambdas in the table capture nothing, so they convert
// to this plain function pointer.
struct PopupGateCase {
    const char* name;
    void (*change)(GameAroundBreaks&);
};

class PopupGateTest : public GhostModeTest, public ::testing::WithParamInterface<PopupGateCase> {};

TEST_P(PopupGateTest, AnyBlockingStateKeepsThePopupBack)
{
    // Checked before the change as well, so the refusal below can be put down to this one state
    // and not to something the fixture left blocking.
    EXPECT_TRUE(manager().CanShowPopup()) << "nothing blocks";
    GetParam().change(game());
    EXPECT_FALSE(manager().CanShowPopup());
}

INSTANTIATE_TEST_SUITE_P(
    Gates, PopupGateTest,
    ::testing::Values(
        PopupGateCase{"NoGameplay", [](GameAroundBreaks& g) { g.gameplayState.reset(); }},
        PopupGateCase{"Catched", [](GameAroundBreaks& g) { g.gameplayState = GameplayState::Catched; }},
        PopupGateCase{"GameOver", [](GameAroundBreaks& g) { g.gameplayState = GameplayState::GameOver; }},
        PopupGateCase{"Travelling", [](GameAroundBreaks& g) { g.travelling = true; }},
        PopupGateCase{"Cutscene", [](GameAroundBreaks& g) { g.cutSceneEnabled = true; }},
        PopupGateCase{"Arcade", [](GameAroundBreaks& g) { g.arcadePlaying = true; }},
        PopupGateCase{"GameCompleted", [](GameAroundBreaks& g) { g.gameCompleted = true; }},
        PopupGateCase{"PopupObjectInactive", [](GameAroundBreaks& g) { g.internetPopupActive = false; }},
        PopupGateCase{"Paused", [](GameAroundBreaks& g) { g.paused = true; }},
        PopupGateCase{"Loading", [](GameAroundBreaks& g) { g.loading = true; }}),
    [](const ::testing::TestParamInfo<PopupGateCase>& param) { return std::string(param.param.name); });

TEST_F(GhostModeTest, WithoutTheGameThePopupNeverShows)
{
    world().destroy(game().object());
    // One frame passes after the destroy call before the question is asked. From here on game()
    // must not be used, as its object is gone.
    frames(1);
    EXPECT_FALSE(manager().CanShowPopup());
}

} // namespace

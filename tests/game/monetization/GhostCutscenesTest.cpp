/*
 * Checks how the pool picks the next ghost cutscene, when a playing cutscene counts as about to
 * end, and how the video button follows the rewarded advert. The fixture loads a pool of two ghost
 * and two hint cutscenes, and tests change its lists and wake it again before asking for picks.
 * Picking moves the rotation forward, so each expected list depends on the picks made before it.
 * Events and advert availability come from objects shared with the container, which the tests
 * switch directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/Button.h"
#include "game/foundation/bevents/application/BEventProvider.h"
#include "game/monetization/cutscenes/CheckVideoAvailableBehaviour.h"
#include "game/monetization/cutscenes/CutsceneAboutToEnd.h"
#include "game/monetization/cutscenes/GhostCutscenes.h"
#include "game/monetization/cutscenes/HintCutscene.h"
#include "tests/game/monetization/AdvertBreakDoubles.h"
#include "tests/support/RuntimeTest.h"

namespace {

// The pool of tests/fixtures/flow/templates/ghost: ghost cutscenes G1 and
// G2, hint cutscenes H1 (for "Elsewhere", retired by H1_DONE) and H2 (for
// this scene, "StandIn", retired by H2_DONE; the retiring components sit on
// the active pool object), each timeline 4 s long with
// its advert signal at 1 s.
class GhostCutscenesTest : public enginetest::RuntimeTest {
protected:
    GhostCutscenesTest() : RuntimeTest("flow") {}

    // Binds the instances the fixture keeps, so a test can achieve an event or switch an advert
    // and the pool's components see it.
    void prepareRuntime(engine::Runtime& made) override
    {
        made.container().bind<IBEventProvider>().toInstance(events_);
        made.container().bind<IAdsManager>().toInstance(ads_);
    }
    void SetUp() override
    {
        // A failed start ends the set-up here, before the pool is instantiated in a world that did
        // not come up.
        ASSERT_NO_FATAL_FAILURE(start(10));
        world().instantiate("templates/ghost/cutscene-pool.json");
        // One frame lets the new objects wake before a test looks for their components.
        frames(1);
    }

    GhostCutscenes& pool() { return component<GhostCutscenes>("GhostCutscenes"); }
    // The pool woken again over these hint cutscenes.
    void useHints(const std::vector<std::string>& names)
    {
        // The list is replaced first and the pool woken afterwards, because waking builds the
        // rotations from the lists as they stand then.
        pool().hintCutscenesObjects.clear();
        for (const std::string& name : names) {
            pool().hintCutscenesObjects.emplace_back(object(name));
        }
        pool().awake();
    }
    // Asks the pool count times in a row and writes "none" where it returns an empty reference.
    // Each call advances the rotation, so two calls continue one sequence.
    std::vector<std::string> picks(int count)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            const engine::Ref<engine::Object> picked = pool().GetNextGhostCutscene();
            names.push_back(picked ? picked->name() : "none");
        }
        return names;
    }

    std::shared_ptr<BEventProvider> events_ = std::make_shared<BEventProvider>();
    std::shared_ptr<monetizationtest::SwitchableAdsManager> ads_ =
        std::make_shared<monetizationtest::SwitchableAdsManager>();
};

// The number of expected picks also sets how often the pool is asked.
struct RotationCase {
    const char* name;
    std::vector<std::string> hints;
    // The scene name H2 is authored for ("StandIn" is this one).
    std::string h2Scene;
    std::vector<std::string> picks;
};

class GhostCutsceneRotationTest : public GhostCutscenesTest,
                                  public ::testing::WithParamInterface<RotationCase> {};

TEST_P(GhostCutsceneRotationTest, PicksAlternateGhostAndHintCutscenesForThisScene)
{
    const RotationCase& c = GetParam();
    // Set before the pool is woken again, so the rotation is built with the scene name of this
    // case.
    component<HintCutscene>("H2").sceneToPlayHint = c.h2Scene;
    useHints(c.hints);
    EXPECT_EQ(picks(static_cast<int>(c.picks.size())), c.picks);
}

// Ghost and hint turns alternate, and the ghosts begin with G2: G2, H2, G1, H2, G2. When no hint
// suits this scene, the ghosts fill the hint turns too, which gives G2, G1, G2, G1. The comparison
// is case-sensitive, so "standin" does not match "StandIn".
INSTANTIATE_TEST_SUITE_P(
    Cases, GhostCutsceneRotationTest,
    ::testing::Values(
        RotationCase{"HintForThisScene", {"H2"}, "StandIn", {"G2", "H2", "G1", "H2", "G2"}},
        RotationCase{"HintForAnotherScene", {"H1"}, "StandIn", {"G2", "G1", "G2", "G1"}},
        // The second hint turn points at H1, which is for elsewhere: H2 instead.
        RotationCase{"TheFirstHintForThisSceneStandsIn", {"H1", "H2"}, "StandIn", {"G2", "H2", "G1", "H2"}},
        RotationCase{"SceneNamesMatchExactly", {"H2"}, "standin", {"G2", "G1", "G2", "G1"}},
        RotationCase{"NoHints", {}, "StandIn", {"G2", "G1", "G2"}}),
    [](const ::testing::TestParamInfo<RotationCase>& param) { return std::string(param.param.name); });

TEST_F(GhostCutscenesTest, AHintRetiredByItsBEventIsNeverPickedAgain)
{
    useHints({"H2"});
    // Uses up one ghost and one hint turn, so the picks after the retirement go on with G1.
    ASSERT_EQ(picks(2), (std::vector<std::string>{"G2", "H2"}));
    // The component that listens for the event is on the active pool object, so H2 can be retired
    // without being active itself.
    events_->GetBEvent("H2_DONE")->Achieve(false);
    EXPECT_FALSE(component<HintCutscene>("H2").HintAvailable());
    EXPECT_EQ(picks(3), (std::vector<std::string>{"G1", "G2", "G1"}));
    // Before this the pool held one rotation of ghosts and one of hints; only the ghosts remain.
    EXPECT_EQ(pool().cutscenes.size(), 1u) << "the emptied hint rotation leaves the pool";
}

TEST_F(GhostCutscenesTest, AnEmptyPoolGivesNoCutscene)
{
    // Cleared before useHints, which wakes the pool and so rebuilds it with both lists empty.
    pool().ghostCutscenesObjects.clear();
    useHints({});
    EXPECT_EQ(picks(2), (std::vector<std::string>{"none", "none"}));
}

class AboutToEndTest : public GhostCutscenesTest {
protected:
    // G1 playing on unscaled time from 0, asked when it is about to end.
    engine::Task<bool> playAndWait(float threshold)
    {
        // The threshold is set before the object becomes active and the wait begins, so the wait
        // never sees another value.
        component<CutsceneAboutToEnd>("G1").secondsToAboutToEnd = threshold;
        object("G1").setActive(true);
        return component<CutsceneAboutToEnd>("G1").WaitForCutsceneAboutToEnd();
    }
    engine::TimelineDirector& director() { return component<engine::TimelineDirector>("G1"); }
};

TEST_F(AboutToEndTest, TheWaitEndsOnlyOnceLessThanTheThresholdIsLeft)
{
    engine::Task<bool> aboutToEnd = playAndWait(1.0f);
    // The timeline lasts 4 s, so at 3.0 exactly one second is left, which is the threshold.
    framesUntil([&] { return director().time() >= 3.0; });
    ASSERT_DOUBLE_EQ(director().time(), 3.0);
    // A frame of zero length gives the wait a chance to check without moving the timeline.
    frames(1, 0.0);
    EXPECT_FALSE(aboutToEnd.done()) << "exactly 1 s left is not less than 1 s";
    // This frame takes the timeline past 3.0 and the zero-length one after it lets the wait
    // notice.
    frames(1);
    frames(1, 0.0);
    EXPECT_TRUE(aboutToEnd.done());
}

TEST_F(AboutToEndTest, APausedDirectorNeverEndsTheWait)
{
    // The wait can end once the timeline is past 4 - 1.2 = 2.8 s.
    engine::Task<bool> aboutToEnd = playAndWait(1.2f);
    frames(2);
    director().pause();
    // Ten seconds would carry a running timeline far beyond its end, so a wait that counted time
    // by itself would finish here.
    seconds(10);
    EXPECT_FALSE(aboutToEnd.done());
    director().play();
    // Continues from the two frames already played, so three more seconds pass the 2.8 s mark.
    seconds(3);
    EXPECT_TRUE(aboutToEnd.done());
}

TEST_F(GhostCutscenesTest, TheVideoButtonFollowsTheRewardedAdvertOnGameTime)
{
    engine::Ref<engine::Object> holder = world().createObject("VideoButton");
    engine::Ref<engine::Button> button = holder->addComponent<engine::Button>();
    holder->addComponent<CheckVideoAvailableBehaviour>();
    frames(1);
    EXPECT_FALSE(button->interactable());

    // Nothing announces this change; the button follows because the behaviour looks again at
    // intervals.
    ads_->rewardedLoaded = true;
    seconds(1.0);
    EXPECT_TRUE(button->interactable()) << "within a second of game time";

    // The advert goes away while game time stands still. The button keeps its old state through
    // five real seconds and catches up within one second of game time afterwards.
    runtime().time().setTimeScale(0.0);
    ads_->rewardedLoaded = false;
    seconds(5.0);
    EXPECT_TRUE(button->interactable()) << "not refreshed while game time stands still";
    runtime().time().setTimeScale(1.0);
    seconds(1.0);
    EXPECT_FALSE(button->interactable());
}

} // namespace

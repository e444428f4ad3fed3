/*
 * Covers a prop that is moved onto the points of an animation action for a cutscene and put back
 * afterwards, and a navigation rebuild that a level routine starts after a delay. The prop's test
 * calls Init, StartCutScene, the two position setters and EndCutScene in that order, because the
 * end is compared with what was there before the start. The points differ in position and turn, so
 * a wrong point or a mix-up of local and world space shows in the numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "game/flow/GamePlayController.h"
#include "game/world/items/CutSceneHelper.h"
#include "game/world/items/UseAnimationAction.h"
#include "tests/support/RuntimeTest.h"

namespace {

void expectNear(const engine::Vector3& actual, const engine::Vector3& expected)
{
    // Angles go through here as plain numbers too, so 360 degrees would not pass for 0.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A prop among three roots and an animation action whose forward points
// stand apart, turned.
class CutSceneHelperTest : public enginetest::RuntimeTest {
protected:
    CutSceneHelperTest() : RuntimeTest("interface") {}

    void SetUp() override
    {
        start();
        world().createObject("Before");
        // Created between two other roots, so a prop that came back as the last root would have
        // the wrong sibling index.
        prop_ = world().createObject("Prop");
        world().createObject("After");
        prop_->transform().setPosition({1, 2, 3});
        prop_->transform().setEulerAngles({0, 30, 0});
        engine::Ref<engine::Object> actionObject = world().createObject("Window");
        action_ = actionObject->addComponent<UseAnimationAction>();
        start_ = world().createObject("Start");
        start_->transform().setPosition({10, 0, 0});
        start_->transform().setEulerAngles({0, 90, 0});
        end_ = world().createObject("End");
        end_->transform().setPosition({10, 1, 5});
        end_->transform().setEulerAngles({0, 180, 0});
        action_->forwardAnimation.startPoint = start_;
        action_->forwardAnimation.endPoint = end_;
        helper_ = prop_->addComponent<CutSceneHelper>();
        helper_->cutscene = action_;
        frames(1);
    }

    engine::Ref<engine::Object> prop_;
    engine::Ref<engine::Object> start_;
    engine::Ref<engine::Object> end_;
    engine::Ref<UseAnimationAction> action_;
    engine::Ref<CutSceneHelper> helper_;
};

TEST_F(CutSceneHelperTest, ThePropGoesToTheActionsPointsAndBackToItsPlaceUnderTheRoot)
{
    const std::size_t place = prop_->siblingIndex();
    helper_->Init();
    // Hidden first, so that both the showing at the start and the hiding at the end are real
    // changes.
    action_->object().setActive(false);
    helper_->StartCutScene();
    EXPECT_TRUE(action_->object().activeSelf()) << "the action shows while the cutscene plays";

    helper_->SetForwardStartPosition();
    EXPECT_EQ(prop_->parentObject(), start_.get());
    expectNear(prop_->transform().position(), {10, 0, 0});
    expectNear(prop_->transform().localEulerAngles(), {0, 0, 0});
    helper_->SetForwardEndPosition();
    // The end point lends its pose but does not become the parent. Under a start point turned by
    // 90 degrees the prop's local turn is 180 - 90 = 90, which is why world angles are compared
    // here.
    EXPECT_EQ(prop_->parentObject(), start_.get());
    expectNear(prop_->transform().position(), {10, 1, 5});
    expectNear(prop_->transform().eulerAngles(), {0, 180, 0});

    helper_->EndCutScene();
    EXPECT_EQ(prop_->parentObject(), nullptr);
    EXPECT_EQ(prop_->siblingIndex(), place);
    expectNear(prop_->transform().position(), {1, 2, 3});
    expectNear(prop_->transform().eulerAngles(), {0, 30, 0});
    EXPECT_FALSE(action_->object().activeSelf()) << "back to how the cutscene found it";
    EXPECT_FALSE(helper_->cutSceneStarted);
}

TEST_F(CutSceneHelperTest, WithoutItsActionOrItsForwardPointsThePropStaysAndTheLogSaysWhy)
{
    // The start point is still set: moving to the start is refused as soon as either point is
    // missing.
    action_->forwardAnimation.endPoint = {};
    helper_->SetForwardStartPosition();
    EXPECT_EQ(prop_->parentObject(), nullptr);
    EXPECT_TRUE(log_.contains("Debes asignar una posicion de inicio y final para obtener la información"));

    helper_->cutscene = {};
    // A value other than zero, so the zeros below show that a failed CheckData clears the stored
    // position.
    helper_->startLocalPosition = {1, 1, 1};
    EXPECT_FALSE(helper_->CheckData());
    EXPECT_EQ(helper_->startLocalPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(log_.contains("Debes asignar un componente UseAnimationAction para obtener la informacion"));
}

} // namespace

namespace {

class ScanDelayedTest : public enginetest::RuntimeTest {
protected:
    ScanDelayedTest() : RuntimeTest("interface") {}
};

TEST_F(ScanDelayedTest, TheNavigationIsRebuiltThreeSecondsOnAndTheRoutineEndsWithIt)
{
    start();
    GamePlayController& level = *world().createObject("Level")->addComponent<GamePlayController>();
    engine::Navigation& navigation = runtime().service<engine::Navigation>();
    int rebuilt = 0;
    navigation.rescanned.subscribe([&rebuilt] { ++rebuilt; });
    const engine::RoutineHandle scan = level.startRoutine("ScanDelayed");
    // A frame here is 2.75 / 11 = 0.25 s, so the three seconds are reached with the twelfth frame,
    // one after this check.
    frames(11); // 2.75 s
    EXPECT_FALSE(navigation.rescanning());
    EXPECT_EQ(rebuilt, 0);
    // Allows up to 40 * 0.25 = 10 s, since the rebuild may take some frames after the delay.
    framesUntil([&] { return rebuilt > 0; }, 40);
    EXPECT_EQ(rebuilt, 1);
    // The routine gets one more frame to see that the rebuild is over and to end.
    frames(1);
    EXPECT_FALSE(scan.running());
}

} // namespace

/*
 * Feeds the look camera by each of its ways in, raw input, direct orbit calls and the drag zone,
 * and checks the desired angles and the turn that follows. The desired angles change at once, the
 * body takes the yaw within a frame, and the camera eases after them, so tests of the camera
 * itself step time first. Pitch is positive downwards, which is why an upward drag lowers it. The
 * last tests cover the tutorial report and a scene load.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "game/flow/GameManager.h"
#include "game/world/player/LookInputZone.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/game/world/player/WorldFixture.h"

namespace worldtest {
namespace {

class LookTest : public WorldTest {
protected:
    void lookBy(float x, float y)
    {
        engine::InputState state;
        state.look = {x, y};
        input(state);
        frames(1);
        // Cleared after one frame, so later frames do not repeat the drag.
        input({});
    }
};

TEST_F(LookTest, PitchStaysWithinEightyEightDegreesHoweverFarTheDrag)
{
    lookBy(0.0f, -100000.0f);
    EXPECT_FLOAT_EQ(look().desiredY, 88.0f);
    lookBy(0.0f, 100000.0f);
    EXPECT_FLOAT_EQ(look().desiredY, -88.0f);
    seconds(1.0);
    // Euler angles are read back from 0 to 360, so a pitch of -88 appears as 272.
    EXPECT_NEAR(object("LookCamera").transform().eulerAngles().x, 360.0f - 88.0f, 0.1f);
}

TEST_F(LookTest, DraggingUpLooksUpUnlessInverted)
{
    look().sensivityValue = 0.5f;
    // With a sensitivity of 0.5 the drag of 10 and 4 becomes 5 of yaw and 2 of pitch, the pitch
    // subtracted. Inverted, the next drag adds 2 and brings it back from -2 to 0.
    look().DoOrbit({10.0f, 4.0f});
    EXPECT_FLOAT_EQ(look().desiredX, 5.0f);
    EXPECT_FLOAT_EQ(look().desiredY, -2.0f);
    look().invertY = true;
    look().DoOrbit({0.0f, 4.0f});
    EXPECT_FLOAT_EQ(look().desiredY, 0.0f);
    // No look while it is switched off.
    look().canLook = false;
    look().DoOrbit({10.0f, 10.0f});
    EXPECT_FLOAT_EQ(look().desiredX, 5.0f);
}

TEST_F(LookTest, TheBodyTakesTheYawAndTheCameraTurnsSmoothly)
{
    look().desiredX = 90.0f;
    frames(1);
    EXPECT_NEAR(object("Player").transform().eulerAngles().y, 90.0f, 0.01f);
    const float firstStep = object("LookCamera").transform().eulerAngles().y;
    // After one frame the camera must have started to turn but not arrived, while the body is
    // already at 90.
    EXPECT_GT(firstStep, 1.0f);
    EXPECT_LT(firstStep, 89.0f);
    seconds(1.0);
    EXPECT_NEAR(object("LookCamera").transform().eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(LookTest, ADragThroughTheLookZoneTurnsByTheChangeOfPosition)
{
    LookInputZone& zone = *world().createObject("LookZone")->addComponent<LookInputZone>();
    look().sensivityValue = 1.0f;
    // Sets only the reference point. The drags then move by (30, -10) and (10, 0): 40 of yaw, and
    // 10 of pitch because the downward drag is subtracted.
    zone.OnBeginDrag({100.0f, 100.0f});
    zone.OnDrag({130.0f, 90.0f});
    zone.OnDrag({140.0f, 90.0f});
    EXPECT_FLOAT_EQ(look().desiredX, 40.0f);
    EXPECT_FLOAT_EQ(look().desiredY, 10.0f);
}

TEST_F(LookTest, AngleMappingAndTheFixedViewOfAnAnimationsEnd)
{
    // Angles above 180 have 360 taken off, 350 becoming -10; 180 itself is left alone.
    EXPECT_FLOAT_EQ(SimpleSmoothMouseLook::CheckAngle(350.0f), -10.0f);
    EXPECT_FLOAT_EQ(SimpleSmoothMouseLook::CheckAngle(10.0f), 10.0f);
    EXPECT_FLOAT_EQ(SimpleSmoothMouseLook::CheckAngle(180.0f), 180.0f);
    engine::Ref<engine::Object> point = world().createObject("EndPoint");
    point->transform().setPosition({1.0f, 2.0f, 3.0f});
    point->transform().setEulerAngles({-20.0f, 270.0f, 0.0f});
    look().OnEndAnimationAction(point->transform());
    // The point's yaw of 270 goes through the same mapping and becomes -90, so the desired angles
    // match the pose and the view does not swing round afterwards.
    EXPECT_NEAR(look().desiredX, -90.0f, 0.01f);
    EXPECT_NEAR(look().desiredY, -20.0f, 0.01f);
    EXPECT_EQ(object("LookCamera").transform().position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(LookTest, OnlyTheFirstDragOfATutorialRunReportsTheLookStepASecondLater)
{
    // The manager must exist first, as the tutorial flag is read from its instance.
    world().createObject("GameManager")->addComponent<GameManager>();
    ASSERT_TRUE(GameManager::instance);
    GameManager::instance->tutorialEnabled = true;
    look().OnStartOrbit({0.0f, 0.0f});
    EXPECT_TRUE(look().lookTutorialDone);
    EXPECT_TRUE(look().isInvoking("OnLookAroundOnTutorial"));
    look().OnStartOrbit({0.0f, 0.0f});
    // The report is still pending at 0.9 seconds and gone at 1.1, either side of the one second
    // delay.
    seconds(0.9);
    EXPECT_TRUE(look().isInvoking("OnLookAroundOnTutorial"));
    seconds(0.2);
    EXPECT_FALSE(look().isInvoking("OnLookAroundOnTutorial"));
    // The step stays marked as done, so a drag after the report does not schedule another.
    look().OnStartOrbit({0.0f, 0.0f});
    EXPECT_FALSE(look().isInvoking("OnLookAroundOnTutorial"));
}

TEST_F(LookTest, TheLookCameraSurvivesASceneLoad)
{
    engine::Ref<engine::Object> camera = world().findObject("LookCamera");
    world().loadScene(4);
    frames(2);
    EXPECT_TRUE(camera);
    // The instance must still be the component on the surviving camera, not one from the newly
    // loaded scene.
    EXPECT_EQ(SimpleSmoothMouseLook::instance.get(), camera->getComponent<SimpleSmoothMouseLook>().get());
}

} // namespace
} // namespace worldtest

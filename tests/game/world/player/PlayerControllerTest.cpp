/*
 * Tests how the player moves and what movement leaves behind: posture, the surface underfoot, step
 * sounds and the camera. Tests act through the joystick, the posture toggle, a direct placement or
 * a reload of the level, step simulated time, then read the result back from scene objects. State
 * carries over within a test, so loops restore the posture or clear the recorded sounds before
 * each case.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/interface/Joystick.h"
#include "game/world/player/PlayerController.h"
#include "tests/game/world/player/WorldFixture.h"

namespace worldtest {
namespace {

class PlayerControllerTest : public WorldTest {
protected:
    engine::Vector3 position() { return object("Player").transform().position(); }
};

TEST_F(PlayerControllerTest, TheJoystickWalksAtTheSpeedOfThePostureAndNeverFaster)
{
    struct Case {
        glm::vec2 stick;
        bool crouched;
        float expectedDistance;
    };
    // The diagonal {1, 1} has length 1.41 and {3, 0} length 3, yet both give 4.0, so input longer
    // than 1 is cut to 1. Below that the speed scales: 0.5 gives 2.0.
    for (const Case& c :
         {Case{{0.0f, 1.0f}, false, 4.0f}, Case{{1.0f, 1.0f}, false, 4.0f}, Case{{0.0f, 0.5f}, false, 2.0f},
          Case{{0.0f, 1.0f}, true, 1.5f}, Case{{3.0f, 0.0f}, false, 4.0f}}) {
        placePlayer({-10.0f, 0.61f, -10.0f});
        // Posture survives from the case before. The two flags are opposites, so equal values mean
        // the wrong posture, and one toggle corrects it.
        if (player().standup == c.crouched) {
            player().SwitchStandUp();
        }
        seconds(0.5);
        const engine::Vector3 from = position();
        joystick(c.stick.x, c.stick.y);
        seconds(1.0);
        joystick(0.0f, 0.0f);
        frames(1);
        const engine::Vector3 moved = position() - from;
        // Only x and z count, so a change of height cannot add to the distance. An extra frame of
        // walking after the release would add 4 / 64 = 0.0625, inside the tolerance.
        EXPECT_NEAR(glm::length(glm::vec2{moved.x, moved.z}), c.expectedDistance, 0.1f)
            << c.stick.x << "," << c.stick.y << (c.crouched ? " crouched" : "");
    }
}

TEST_F(PlayerControllerTest, TheKnobIsHeldWithinItsRangeAndReturnsToItsStart)
{
    Joystick& stick = *Joystick::instance;
    const engine::Vector3 start = stick.m_StartPos;
    stick.OnDrag({start.x + 250.0f, start.y + 10.7f});
    EXPECT_EQ(stick.knobOffset(), (engine::Vector3{100.0f, 10.0f, 0.0f}));
    // -99.9 becoming -99 shows that offsets are cut toward zero; rounding down would give -100.
    // Each axis is clamped on its own to 100 either way.
    stick.OnDrag({start.x - 99.9f, start.y - 400.0f});
    EXPECT_EQ(stick.knobOffset(), (engine::Vector3{-99.0f, -100.0f, 0.0f}));
    stick.OnPointerUp();
    EXPECT_EQ(object("Knob").transform().position(), start);
}

TEST_F(PlayerControllerTest, AFrozenPlayerDoesNotMove)
{
    player().canMove = false;
    const engine::Vector3 from = position();
    joystick(0.0f, 1.0f);
    seconds(0.5);
    EXPECT_EQ(position(), from);
}

TEST_F(PlayerControllerTest, StairsAreClimbedByTheStepOffset)
{
    placePlayer({-5.0f, 0.61f, 1.5f});
    seconds(0.25);
    joystick(0.0f, 1.0f);
    seconds(1.0);
    joystick(0.0f, 0.0f);
    seconds(0.25);
    // A standing player's step offset is 0.35, so a rise of more than 0.5 takes more than one
    // step.
    EXPECT_GT(position().y, 0.61f + 0.5f);
    EXPECT_EQ(player().lastSurfaceTag, "StonesFloor");
}

TEST_F(PlayerControllerTest, StandingUpIsBlockedUnderALowCeiling)
{
    player().SwitchStandUp();
    ASSERT_FALSE(player().standup);
    EXPECT_FLOAT_EQ(player().controller->height(), 0.4f);
    EXPECT_FLOAT_EQ(object("Eyes").transform().localPosition().y, 0.5f);
    // Crawl in under the ceiling, whose underside is 0.9 above the floor.
    placePlayer({10.0f, 0.25f, 0.0f});
    seconds(0.25);
    // The standing height of 1.2 does not fit under 0.9 as the crouched 0.4 does, so the toggle is
    // refused and the player stays crouched.
    player().SwitchStandUp();
    EXPECT_FALSE(player().standup);
    EXPECT_FALSE(player().CanStandup());
    // Out in the open it stands again.
    placePlayer({4.0f, 0.25f, -4.0f});
    seconds(0.25);
    player().SwitchStandUp();
    EXPECT_TRUE(player().standup);
    EXPECT_FLOAT_EQ(player().controller->height(), 1.2f);
    EXPECT_FLOAT_EQ(player().controller->stepOffset(), 0.35f);
}

TEST_F(PlayerControllerTest, StepsSoundByTheSurfaceLastTouched)
{
    struct Case {
        const char* tag;
        const char* sound;
    };
    for (const Case& c :
         {Case{"HardSurface", "sounds/step-hard.wav"}, Case{"StonesFloor", "sounds/step-stones.wav"},
          Case{"Grass", "sounds/step-grass.wav"}, Case{"Water", "sounds/step-water.wav"},
          Case{"Untagged", nullptr}, Case{"Door", nullptr}}) {
        audio_->clear();
        // Set by hand with no frame stepped before the sound, so contact with the real floor
        // cannot overwrite the tag.
        player().lastSurfaceTag = c.tag;
        player().PlayStepSoundBySurface(0.8f);
        if (c.sound) {
            EXPECT_EQ(sounds(), std::vector<std::string>{c.sound}) << c.tag;
            EXPECT_NEAR(volumeOf(c.sound), 0.8f, 1e-5f) << c.tag;
        } else {
            EXPECT_TRUE(sounds().empty()) << c.tag;
        }
    }
    // Crouched steps are half as loud.
    player().SwitchStandUp();
    audio_->clear();
    player().lastSurfaceTag = "Grass";
    player().PlayStepSoundBySurface(0.8f);
    EXPECT_NEAR(volumeOf("sounds/step-grass.wav"), 0.4f, 1e-5f);
}

TEST_F(PlayerControllerTest, TheFloorTouchedGivesTheSurface)
{
    EXPECT_EQ(player().lastSurfaceTag, "HardSurface");
    placePlayer({20.0f, 0.7f, 0.0f});
    seconds(0.5);
    EXPECT_EQ(player().lastSurfaceTag, "Grass");
}

TEST_F(PlayerControllerTest, TheCameraFollowsTheEyes)
{
    joystick(0.0f, -1.0f);
    seconds(0.5);
    joystick(0.0f, 0.0f);
    seconds(0.25);
    EXPECT_NEAR(
        glm::distance(object("LookCamera").transform().position(), object("Eyes").transform().position()),
        0.0f, 0.01f);
}

TEST_F(PlayerControllerTest, TheFirstLevelsPlayerReplacesAnOlderOne)
{
    // This reference does not keep the object alive: it turns false once the reload has destroyed
    // the old player.
    engine::Ref<engine::Object> older = world().findObject("Player");
    world().loadScene(3);
    frames(2);
    EXPECT_FALSE(older);
    EXPECT_EQ(world().findObjectsOfType<PlayerController>().size(), 1u);
    EXPECT_EQ(PlayerController::instance.get(), world().findObjectOfType<PlayerController>().get());
}

} // namespace
} // namespace worldtest

/*
 * Puts the player, then the fake enemy, inside the level's ladder volume and checks who counts as
 * climbing and how he moves. Each test sets a position, steps time so that physics notices the
 * body in or out of the volume, and then reads the climber's own state. The player's climb is
 * measured as a displacement over one second, the enemy's only through his flags.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/world/places/LadderTriggerBehaviour.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/game/world/places/PlacesFixture.h"

namespace placestest {
namespace {

const engine::Vector3 kAtLadder{-5.0f, 0.62f, 0.0f};

TEST_F(PlacesTest, OnTheLadderThePlayerClimbsAlongHisLookWithoutFalling)
{
    placePlayer(kAtLadder);
    ASSERT_TRUE(player().onLadder);
    // Facing north and looking up 60 degrees, full forward: 2 units a
    // second along the look.
    look().desiredX = 0.0f;
    look().desiredY = -60.0f;
    // The camera eases towards the desired angles, so it gets half a second to settle before the
    // start position is taken.
    seconds(0.5);
    const engine::Vector3 start = object("Player").transform().position();
    joystick(0.0f, 1.0f);
    seconds(1.0);
    joystick(0.0f, 0.0f);
    const engine::Vector3 climbed = object("Player").transform().position() - start;
    // Of the 2 units along the look, sin 60 gives about 1.73 up and cos 60 gives 1.0 forward on z.
    EXPECT_NEAR(climbed.y, 2.0f * std::sin(glm::radians(60.0f)), 0.1f);
    EXPECT_NEAR(climbed.z, 2.0f * std::cos(glm::radians(60.0f)), 0.1f);
    EXPECT_FLOAT_EQ(player().movementSpeed, 2.0f);
    // Let go, he hangs where he is.
    const float height = object("Player").transform().position().y;
    seconds(0.5);
    EXPECT_FLOAT_EQ(object("Player").transform().position().y, height);

    // Out of the volume he is off the ladder and falls again.
    placePlayer({-5.0f, height, 6.0f});
    EXPECT_FALSE(player().onLadder);
    seconds(1.0);
    EXPECT_LT(object("Player").transform().position().y, 0.7f);
}

TEST_F(PlacesTest, TheEnemyInTheLadderVolumeClimbsAndKeepsItAsHisLastLadder)
{
    engine::Object& vuz = enemy().object();
    vuz.setTag("Vuz");
    // The enemy is created with nothing but his own component; the controller gives him a body the
    // volume can detect.
    vuz.addComponent<engine::CharacterController>();
    vuz.transform().setPosition({-5.0f, 1.0f, 0.0f});
    seconds(0.1);
    EXPECT_TRUE(enemy().onLadder);
    EXPECT_EQ(enemy().lastLadder.get(), object("Ladder").getComponent<LadderTriggerBehaviour>().get());
    EXPECT_FALSE(player().onLadder) << "the enemy's climb is his own";
    vuz.transform().setPosition({-20.0f, 1.0f, 0.0f});
    seconds(0.1);
    EXPECT_FALSE(enemy().onLadder);
    // Leaving clears only the climbing flag, so the ladder stays remembered.
    EXPECT_TRUE(enemy().lastLadder);
}

} // namespace
} // namespace placestest

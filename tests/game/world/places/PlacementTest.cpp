/*
 * Runs the level's placement of the player from both ends: putting him at the start point on
 * arrival and finishing him on departure. Arrival is in two stages, the pose, zone, joystick and
 * look at once, then his activation and movement after a delay, so the first test checks before
 * and after that delay. The other tests cover departure, a level without a player, and the window
 * floor.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/flow/GameManager.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/Joystick.h"
#include "game/world/places/PlayerSceneController.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/game/world/places/PlacesFixture.h"

namespace placestest {
namespace {

class PlacementTest : public PlacesTest {
protected:
    // Dereferences the instance unchecked, so the level must have its placement loaded before a
    // test calls this.
    PlayerSceneController& placement() { return *PlayerSceneController::instance; }
};

TEST_F(PlacementTest, ThePlayerStartsAtTheLevelsStartPointAndMovesATenthOfASecondLater)
{
    // As a level change leaves him: finished and switched off.
    player().OnFinalize();
    // Moved off centre first, so that the zero position checked below can only come from a reset.
    Joystick::instance->transform().setLocalPosition({30.0f, 0.0f, 0.0f});
    placement().StartPlayerInNewScene();
    engine::Object& body = object("Player");
    const engine::Transform& start = object("StartPoint").transform();
    EXPECT_LT(glm::distance(body.transform().position(), start.position()), 1e-4f);
    EXPECT_NEAR(body.transform().eulerAngles().y, start.eulerAngles().y, 0.01f);
    EXPECT_EQ(player().currentZone.get(), object("StartZone").getComponent<engine::BoxCollider>().get());
    EXPECT_EQ(Joystick::instance->transform().localPosition(), engine::Vector3{0.0f});
    // The look takes the placement's own angles; its pitch of 350 is 10 up.
    EXPECT_FLOAT_EQ(look().desiredX, 90.0f);
    EXPECT_NEAR(look().desiredY, -10.0f, 0.01f);
    EXPECT_LT(
        glm::distance(object("LookCamera").transform().position(), object("Eyes").transform().position()),
        1e-4f);

    // The two waits lie on either side of the delay: at 0.05 seconds he is still off, at 0.15 he
    // is on and can move.
    seconds(0.05);
    EXPECT_FALSE(body.activeSelf());
    EXPECT_FALSE(player().canMove);
    seconds(0.1);
    EXPECT_TRUE(body.activeSelf());
    EXPECT_TRUE(player().canMove);
}

TEST_F(PlacementTest, LeavingTheLevelFinishesThePlayersScene)
{
    placement().PreparePlayerForChangeScene();
    EXPECT_FALSE(object("Player").activeSelf());
    EXPECT_FALSE(player().canMove);
}

TEST_F(PlacementTest, WithNoPlayerThePlacementOnlyWarns)
{
    world().destroy(object("Player"));
    // A frame runs after the destroy, before the placement is asked for a player who is gone.
    frames(1, kFrame);
    placement().StartPlayerInNewScene();
    placement().PreparePlayerForChangeScene();
    // Longer than the tenth of a second, so the delayed stage also gets its turn with no player
    // there.
    seconds(0.2);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no player to place in the level"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no player to finish the scene"));
}

// The window floor ends the tutorial's climb-out step once the game has a
// tutorial; until then it is floor like any other and stays.
TEST_F(PlacementTest, TouchingTheWindowFloorLeavesItInPlace)
{
    placePlayer({10.0f, 0.8f, 0.0f});
    seconds(0.25);
    EXPECT_TRUE(object("WindowFloor").activeSelf());
    // The surface tag shows that he really stood on a floor, so the check above is not passed by
    // missing it.
    EXPECT_EQ(player().lastSurfaceTag, "Grass");
}

} // namespace
} // namespace placestest

/*
 * Calls the sight tests directly for fixed placements, with his routines stopped so that he
 * neither turns nor decides in between. PlayerInFOV answers for the direction he faces,
 * CanSeePlayer for reach and obstacles, and neither implies the other. Both also depend on the
 * player's zone being open to him. The close double check needs a computed path on top, and ghost
 * mode overrides all three.
 */
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/player/PlayerController.h"
#include "tests/game/world/enemy/EnemyFixture.h"

namespace enemytest {
namespace {

class SightTest : public EnemyTest {
protected:
    // He stands in zone A at (-8, 0, 0), his routines stopped.
    void SetUp() override
    {
        EnemyTest::SetUp();
        startVuz();
        vuz().stopAllRoutines();
    }
};

TEST_F(SightTest, HeSeesThePlayerInFrontWithinReachAndNotBehindHimOrAWall)
{
    struct Case {
        const char* where;
        float yaw;
        engine::Vector3 player;
        bool inView;
        bool seen;
    };
    // Behind him the player is seen but not in view, as CanSeePlayer ignores the facing; behind
    // the wall it is the other way round. The player beside him is 4 m across and 0.5 m ahead,
    // about 83 degrees off his facing, and still in view. His reach ends somewhere between the 9 m
    // and the 11 m row.
    const Case cases[] = {
        {"4 m ahead", 90.0f, {-4.0f, 0.62f, 0.0f}, true, true},
        {"4 m behind", 270.0f, {-4.0f, 0.62f, 0.0f}, false, true},
        {"beside him, a little ahead", 0.0f, {-4.0f, 0.62f, 0.5f}, true, true},
        {"behind the wall", 0.0f, {-8.0f, 0.62f, 5.0f}, true, false},
        {"11 m ahead, beyond his reach", 90.0f, {3.0f, 0.62f, 0.0f}, true, false},
        {"9 m ahead, in the next zone", 90.0f, {1.0f, 0.62f, 0.0f}, true, true},
    };
    for (const Case& each : cases) {
        placeVuz({-8.0f, 0.02f, 0.0f}, each.yaw);
        placePlayer(each.player);
        EXPECT_EQ(vuz().PlayerInFOV(), each.inView) << each.where;
        EXPECT_EQ(vuz().CanSeePlayer(), each.seen) << each.where;
    }
}

TEST_F(SightTest, APlayerInAZoneClosedToTheEnemyIsNeitherSeenNorInView)
{
    placeVuz({-4.0f, 0.02f, 2.0f}, 0.0f);
    // Only about 17 degrees off his facing, so it is the zone and not the angle that takes the
    // player out of view.
    placePlayer({-1.0f, 0.62f, 12.0f});
    EXPECT_FALSE(vuz().PlayerInFOV());
    EXPECT_FALSE(vuz().CanSeePlayer());
    placePlayer({-4.0f, 0.62f, 5.5f}); // back in zone A
    EXPECT_TRUE(vuz().PlayerInFOV());
    EXPECT_TRUE(vuz().CanSeePlayer());
}

TEST_F(SightTest, TheCloseDoubleCheckNeedsBothSideRaysOnThePlayerAndTheLastLegOfThePath)
{
    placeVuz({-8.0f, 0.02f, 0.0f}, 90.0f);
    placePlayer({-6.8f, 0.62f, 0.0f});
    // Without a path he is on no leg of it.
    EXPECT_FALSE(vuz().CanAttackPlayerDoubleCheck());
    // He must get a path without walking it, or the distance of 1.2 m under test would shrink.
    vuz().setCanMove(false);
    vuz().setDestination(player().feetPosition->transform().position());
    frames(1, kFrame);
    EXPECT_TRUE(vuz().CanAttackPlayerDoubleCheck());
    // The rays are 1.8 m long.
    placePlayer({-5.5f, 0.62f, 0.0f});
    // Now 2.5 m away, beyond the rays, although the path is still there.
    EXPECT_FALSE(vuz().CanAttackPlayerDoubleCheck());
}

TEST_F(SightTest, InGhostModeEverySightTestFails)
{
    placeVuz({-8.0f, 0.02f, 0.0f}, 90.0f);
    placePlayer({-6.8f, 0.62f, 0.0f});
    vuz().setDestination(player().feetPosition->transform().position());
    frames(1, kFrame);
    // Switched on only once the path exists, so the double check cannot fail merely for want of
    // one.
    vuz().ghost = true;
    EXPECT_FALSE(vuz().PlayerInFOV());
    EXPECT_FALSE(vuz().CanSeePlayer());
    EXPECT_FALSE(vuz().CanAttackPlayerDoubleCheck());
}

} // namespace
} // namespace enemytest

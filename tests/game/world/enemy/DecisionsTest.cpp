/*
 * Plays out whole decisions of the enemy, from idling and patrol legs to the chase and its end,
 * and checks which state he lands in. Some tests let simulated frames run until the state changes;
 * others write his public fields and call one method directly. Where hand-set fields must survive,
 * stopAllRoutines keeps the running decision loop from overwriting them. Each test has to start
 * him first, since the fixture's SetUp only loads the level. Waits for a state carry a frame
 * limit, so a state that never comes ends in a failed expectation and not in a hang.
 */
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"
#include "game/world/enemy/WaypointBehaviour.h"
#include "game/world/player/PlayerController.h"
#include "tests/game/world/enemy/EnemyFixture.h"

namespace enemytest {
namespace {

class DecisionsTest : public EnemyTest {
protected:
    // He stands in zone A looking along +x; the player stands 4 m ahead of him.
    void faceThePlayer()
    {
        // Start, then placement, then the player: placePlayer steps frames, so his position and
        // yaw must be set before it or he would spend those frames looking from the old spot.
        startVuz();
        placeVuz({-8.0f, 0.02f, 0.0f}, 90.0f);
        placePlayer({-4.0f, 0.62f, 0.0f});
    }
    // Behind the wall of zone A, out of his sight.
    void hideThePlayer() { placePlayer({-8.0f, 0.62f, 5.0f}); }
    // Compares addresses, so a waypoint counts only if the zone's own list refers to that very
    // object.
    bool zoneHolds(const std::string& name, const WaypointBehaviour* wp)
    {
        for (const engine::Ref<WaypointBehaviour>& each : zone(name).wps) {
            if (each.get() == wp) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DecisionsTest, AfterAResetHeIdlesThenWalksAPatrolLegAndTakesTheWaypointsState)
{
    // Out of his way, in the start room, where he never looks.
    placePlayer({0.0f, 0.62f, 14.0f});
    startVuz();
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    EXPECT_TRUE(vuz().isInvoking("FinishIdle"));
    EXPECT_FALSE(vuz().canMove());
    // The idle must outlast 2.9 s and then end within another 640 frames, which is 10 s at 1/64 s.
    seconds(2.9);
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    const int waited = framesUntil([&] { return vuz().state == VuzState::RANDOM_WAY; }, 64 * 10, kFrame);
    ASSERT_EQ(vuz().state, VuzState::RANDOM_WAY);
    EXPECT_LE(waited, 64 * 10);
    // The only other open zone is B.
    ASSERT_TRUE(vuz().lastWaypoint);
    EXPECT_TRUE(zoneHolds("ZoneB", vuz().lastWaypoint.get()));
    // The entry actions follow once the path is computed.
    frames(2, kFrame);
    EXPECT_TRUE(vuz().canMove());
    EXPECT_EQ(vuz().animState, VuzAnimation::WALK);
    EXPECT_FLOAT_EQ(vuz().maxSpeed(), 0.7f);
    // Stops at the first change of state. The log line then shows that the leg ended by arriving
    // and not by an interruption, and the state he lands in is the one taken from the waypoint.
    framesUntil([&] { return vuz().state != VuzState::RANDOM_WAY; }, 64 * 60, kFrame);
    EXPECT_TRUE(log_.contains("On Target Reached: RANDOM_WAY"));
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    EXPECT_EQ(vuz().currentZone.get(), &zone("ZoneB"));
}

TEST_F(DecisionsTest, AWaypointsAuthoredStateIsTakenOnArrival)
{
    startVuz();
    placeVuz({-5.0f, 0.02f, 3.0f}, 0.0f);
    // Naming the waypoint fixes the leg; without an argument he would pick the target himself and
    // the state on arrival could differ.
    vuz().StartRandomWay(waypoint("A2"));
    framesUntil([&] { return vuz().state != VuzState::RANDOM_WAY; }, 64 * 20, kFrame);
    EXPECT_EQ(vuz().state, VuzState::LOOKING_AROUND);
    EXPECT_TRUE(vuz().isInvoking("FinishLookingAround"));
    seconds(3.1);
    // Once the look around is over he may idle or already be on another leg, so both are accepted.
    EXPECT_TRUE(vuz().state == VuzState::IDLE || vuz().state == VuzState::RANDOM_WAY)
        << engine::enumName(vuz().state);
}

// The player stands in plain sight, so a tick that got past the check for busy states would have a
// reason to act. The distance of -1 is a marker no measurement can give: if IA measured the
// distance before turning back, the marker would be gone even with the state unchanged.
TEST_F(DecisionsTest, ATickInABusyStateChangesNothing)
{
    faceThePlayer();
    vuz().stopAllRoutines();
    for (const VuzState busy :
         {VuzState::SLEEP, VuzState::DEAD, VuzState::HIT, VuzState::TOMB, VuzState::ATTACK}) {
        vuz().state = busy;
        vuz().distanceToPlayer = -1.0f;
        vuz().IA();
        EXPECT_EQ(vuz().state, busy) << engine::enumName(busy);
        EXPECT_EQ(vuz().distanceToPlayer, -1.0f) << engine::enumName(busy);
    }
}

TEST_F(DecisionsTest, StateChangesAreIgnoredDuringTheAttackAndTheKnockOut)
{
    startVuz();
    for (const VuzState locked : {VuzState::ATTACK, VuzState::DEAD}) {
        // Written straight to the field, because ChangeState is the very thing under test and the
        // lock is judged by the state it finds.
        vuz().state = locked;
        vuz().ChangeState(VuzState::IDLE);
        EXPECT_EQ(vuz().state, locked) << engine::enumName(locked);
    }
}

TEST_F(DecisionsTest, LookingAroundWhileThePlayerIsInSightStartsAPatrolLegInstead)
{
    startVuz();
    // ChangeState reads these two flags as they stand, so no real sighting is needed to turn the
    // look around into a patrol leg.
    vuz().canSeePlayer = true;
    vuz().playerInFov = true;
    vuz().ChangeState(VuzState::LOOKING_AROUND);
    EXPECT_EQ(vuz().state, VuzState::RANDOM_WAY);
    // The state has changed but its entry actions are still pending; they wait for the path.
    EXPECT_TRUE(vuz().needChangeState);
}

TEST_F(DecisionsTest, APatrolWithoutATargetDoesNothing)
{
    startVuz();
    // With no last target there is no zone to start from, so the call logs that and leaves him
    // idling.
    vuz().lastTarget = VuzTarget::NONE;
    vuz().StartRandomWay();
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    EXPECT_TRUE(log_.contains("zone is null"));
}

TEST_F(DecisionsTest, SeeingThePlayerStartsAChaseAndLosingHimSendsHimToWhereHeWasLastSeen)
{
    faceThePlayer();
    // Half a second gives the decision loop time to see the player and begin the chase.
    seconds(0.5);
    ASSERT_EQ(vuz().state, VuzState::FOLLOWING_PLAYER);
    EXPECT_EQ(vuz().lastTarget, VuzTarget::PLAYER);
    // The prediction time is drawn anew for a chase, so only its range can be checked.
    EXPECT_GE(vuz().predictionTime, 1.5f);
    EXPECT_LE(vuz().predictionTime, 3.0f);
    EXPECT_EQ(vuz().animState, VuzAnimation::WALK_FAST);
    hideThePlayer();
    // Still tracked live while the prediction time since his start lasts.
    framesUntil([&] { return vuz().state != VuzState::FOLLOWING_PLAYER; }, 64 * 5, kFrame);
    EXPECT_EQ(vuz().state, VuzState::FOLLOWING_LAST_SEEN_POSITION);
    EXPECT_EQ(vuz().lastTarget, VuzTarget::LAST_SEEN_PLAYER_POSITION);
    // The goal is the hiding place at (-8, 5) and not (-4, 0), where the player left his sight,
    // because the live tracking went on after the player was moved.
    EXPECT_NEAR(vuz().destination().x, -8.0f, 0.01f);
    EXPECT_NEAR(vuz().destination().z, 5.0f, 0.01f);
    framesUntil([&] { return vuz().state != VuzState::FOLLOWING_LAST_SEEN_POSITION; }, 64 * 30, kFrame);
    // At the end of the walk he may find the player again, which makes a new chase as valid as a
    // look around.
    EXPECT_TRUE(vuz().state == VuzState::LOOKING_AROUND || vuz().state == VuzState::FOLLOWING_PLAYER)
        << engine::enumName(vuz().state);
}

TEST_F(DecisionsTest, LosingThePlayerInAClosedZoneEndsTheChaseInIdle)
{
    faceThePlayer();
    seconds(0.5);
    ASSERT_EQ(vuz().state, VuzState::FOLLOWING_PLAYER);
    // The start room is closed to him, so there is no last seen position he could walk to and the
    // chase ends in IDLE.
    placePlayer({0.0f, 0.62f, 14.0f});
    framesUntil([&] { return vuz().state != VuzState::FOLLOWING_PLAYER; }, 64 * 5, kFrame);
    EXPECT_EQ(vuz().state, VuzState::IDLE);
}

TEST_F(DecisionsTest, APlayerClimbingALadderOutOfSightIsTrackedForSixSeconds)
{
    faceThePlayer();
    seconds(0.5);
    ASSERT_EQ(vuz().state, VuzState::FOLLOWING_PLAYER);
    hideThePlayer();
    player().onLadder = true;
    // Time for the decision loop to notice the ladder and raise the prediction time.
    seconds(0.3);
    EXPECT_FLOAT_EQ(vuz().predictionTime, 6.0f);
    // Beyond any drawn prediction time he still heads for the live position.
    seconds(2.8);
    EXPECT_NE(vuz().state, VuzState::FOLLOWING_LAST_SEEN_POSITION);
}

TEST_F(DecisionsTest, InGhostModeHeNeverChasesThePlayer)
{
    faceThePlayer();
    // Set after the player is already in front of him, so only the ghost flag can keep him from
    // chasing during the next second.
    vuz().ghost = true;
    seconds(1.0);
    EXPECT_NE(vuz().state, VuzState::FOLLOWING_PLAYER);
    EXPECT_FALSE(vuz().canSeePlayer);
}

TEST_F(DecisionsTest, AChaseThatReachesItsDestinationStartsAPatrolLegToAConnectedZone)
{
    faceThePlayer();
    seconds(0.5);
    ASSERT_EQ(vuz().state, VuzState::FOLLOWING_PLAYER);
    // Out of sight, where the chase still heads while the prediction lasts.
    vuz().state = VuzState::FOLLOWING_PLAYER;
    // The next zone is chosen among those joined to the current one, so it is pinned to zone A to
    // make the possible results known.
    vuz().currentZone = engine::Ref<WayPointsZoneBehaviour>{zone("ZoneA")};
    vuz().canSeePlayer = false;
    vuz().playerInFov = false;
    // A further tick of the decision loop would see the player 4 m ahead and set both sight flags
    // again.
    vuz().stopAllRoutines();
    // A destination at his own feet counts as reached as soon as the path is computed, within the
    // two frames below.
    vuz().setDestination(vuz().feetPosition());
    frames(2, kFrame);
    EXPECT_TRUE(log_.contains("On Target Reached: FOLLOWING_PLAYER"));
    EXPECT_EQ(vuz().state, VuzState::RANDOM_WAY);
    // Either neighbour of zone A may be drawn, so both are accepted.
    EXPECT_TRUE(zoneHolds("ZoneB", vuz().lastWaypoint.get()) ||
                zoneHolds("StartRoom", vuz().lastWaypoint.get()));
}

} // namespace
} // namespace enemytest

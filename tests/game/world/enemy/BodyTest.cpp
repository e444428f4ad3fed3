/*
 * Checks how the enemy's body behaves in a running level: speed and capsule for an animation,
 * doors on his way, crouching under a beam, and staying put in a cut scene or when knocked out.
 * SetUp places the player before it starts the enemy. The tests then put him where they need him,
 * set his state or send him to a waypoint, and step frames until the result can be read. The
 * coordinates belong to the level, so moving its door, beam or waypoints means changing them here.
 */
#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/interface/GameUIManager.h"
#include "game/world/doors/ContainerBehaviour.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/WaypointBehaviour.h"
#include "tests/game/world/enemy/EnemyFixture.h"

namespace enemytest {
namespace {

using State = ContainerBehaviour::ContainerState;

class BodyTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        placePlayer({0.0f, 0.62f, 14.0f});
        startVuz();
    }
    engine::CharacterController& capsule() { return component<engine::CharacterController>("Vuz"); }
    ContainerBehaviour& door() { return component<ContainerBehaviour>("TestDoor"); }
};

TEST_F(BodyTest, AnAnimationSetsTheSpeedAndTheCapsuleOfHisPosture)
{
    struct Case {
        StandUpState posture;
        VuzAnimation animation;
        float speed;
        float height;
    };
    const Case cases[] = {
        {StandUpState::STANDUP, VuzAnimation::RUN, 2.8f, 1.55f},
        {StandUpState::STANDUP, VuzAnimation::WALK, 0.7f, 1.55f},
        {StandUpState::STANDUP, VuzAnimation::WALK_FAST, 1.5f, 1.55f},
        {StandUpState::STANDUP, VuzAnimation::STAIRS_UP, 1.5f, 1.55f},
        {StandUpState::STANDUP, VuzAnimation::SLEEP, 0.0f, 1.55f},
        {StandUpState::CROUCH, VuzAnimation::RUN, 0.8f, 0.4f},
        {StandUpState::CROUCH, VuzAnimation::WALK_FAST, 0.8f, 0.4f},
        {StandUpState::CROUCH, VuzAnimation::HIT, 0.0f, 0.4f},
    };
    for (const Case& each : cases) {
        vuz().animState = VuzAnimation::NONE;
        // No row expects -1, so an animation that sets no speed is noticed, even where the
        // expected speed is 0.
        vuz().setMaxSpeed(-1.0f);
        vuz().standupState = each.posture;
        vuz().SetAnimation(each.animation);
        EXPECT_FLOAT_EQ(vuz().maxSpeed(), each.speed) << static_cast<int>(each.animation);
        EXPECT_FLOAT_EQ(capsule().height(), each.height) << static_cast<int>(each.animation);
    }
    // Idle keeps the speed it had.
    vuz().standupState = StandUpState::STANDUP;
    // The speed is not reset to -1 here: the 0 left by the last row, HIT, has to survive.
    vuz().SetAnimation(VuzAnimation::IDLE);
    EXPECT_FLOAT_EQ(vuz().maxSpeed(), 0.0f);
}

TEST_F(BodyTest, AfterTheAttackAnimationNoOtherIsTakenAndOnALadderOnlyForcedOnes)
{
    vuz().SetAnimation(VuzAnimation::WALK);
    vuz().onLadder = true;
    vuz().SetAnimation(VuzAnimation::RUN);
    EXPECT_EQ(vuz().animState, VuzAnimation::WALK);
    // The second argument forces the animation, which gets it past the ladder.
    vuz().SetAnimation(VuzAnimation::RUN, true);
    EXPECT_EQ(vuz().animState, VuzAnimation::RUN);
    vuz().onLadder = false;
    vuz().SetAnimation(VuzAnimation::ATTACK);
    // Even a forced animation is refused once the attack has been taken.
    vuz().SetAnimation(VuzAnimation::IDLE, true);
    EXPECT_EQ(vuz().animState, VuzAnimation::ATTACK);
}

TEST_F(BodyTest, OnAPatrolHeOpensAClosedDoorOnHisWayAndClosesItBehindHim)
{
    placeVuz({0.0f, 0.02f, -10.8f}, 180.0f);
    vuz().StartRandomWay(waypoint("L1"));
    // The wait ends at the condition or at the frame limit, so the check after it decides whether
    // the door was really used.
    framesUntil([&] { return door().state != State::CLOSED; }, 64 * 10, kFrame);
    EXPECT_NE(door().state, State::CLOSED);
    EXPECT_FALSE(vuz().lastDoor.get() == nullptr);
    EXPECT_TRUE(log_.contains("OpeningDoor: TestDoor"));
    framesUntil([&] { return vuz().state != VuzState::RANDOM_WAY; }, 64 * 20, kFrame);
    EXPECT_TRUE(log_.contains("On Target Reached: RANDOM_WAY"));
    // He started at z -10.8 and heads towards lower z; a locked door holds him above -12.4, so
    // below -13 he has gone through.
    EXPECT_LT(vuz().feetPosition().z, -13.0f);
    // Two seconds after opening it on a patrol, he closes it again.
    framesUntil([&] { return door().state == State::CLOSED || door().state == State::CLOSING; }, 64 * 5,
                kFrame);
    EXPECT_TRUE(door().state == State::CLOSED || door().state == State::CLOSING)
        << engine::enumName(door().state);
}

TEST_F(BodyTest, ALockedDoorIsLeftAlone)
{
    // Locked by setting the state before he sets out, so he meets a locked door on the same way as
    // in the patrol test.
    door().state = State::CLOSED_WITH_KEY;
    placeVuz({0.0f, 0.02f, -10.8f}, 180.0f);
    vuz().StartRandomWay(waypoint("L1"));
    seconds(5.0);
    EXPECT_EQ(door().state, State::CLOSED_WITH_KEY);
    EXPECT_FALSE(vuz().openingDoor);
    // The door keeps him on his side.
    EXPECT_GT(vuz().feetPosition().z, -12.4f);
}

TEST_F(BodyTest, WhileChasingHeLeavesTheDoorOpen)
{
    placeVuz({0.0f, 0.02f, -10.8f}, 180.0f);
    vuz().StartRandomWay(waypoint("L1"));
    framesUntil([&] { return vuz().openingDoor; }, 64 * 10, kFrame);
    ASSERT_TRUE(vuz().openingDoor);
    // Changed while he is still opening the door, so he is no longer on patrol when the time to
    // close it comes.
    vuz().state = VuzState::FOLLOWING_LAST_HEARD_POSITION;
    // Longer than the two seconds after which a patrol closes the door, so a closing would have
    // begun by now.
    seconds(4.0);
    EXPECT_TRUE(door().state == State::OPENED || door().state == State::OPENING)
        << engine::enumName(door().state);
}

TEST_F(BodyTest, HeCrouchesUnderALowBeamAndChangesPostureAtMostEveryTwoSeconds)
{
    // With his routines stopped, his posture changes only when the test calls IA itself.
    vuz().stopAllRoutines();
    placeVuz({0.0f, 0.02f, -15.0f}, 0.0f);
    EXPECT_FALSE(vuz().NeedCrawl()); // the beam is behind him
    // Same place, opposite heading: the need to crouch depends on which way he faces.
    placeVuz({0.0f, 0.02f, -15.0f}, 180.0f);
    EXPECT_TRUE(vuz().NeedCrawl());
    vuz().IA();
    EXPECT_EQ(vuz().standupState, StandUpState::CROUCH);
    EXPECT_FLOAT_EQ(capsule().height(), 0.4f);
    EXPECT_FALSE(vuz().canChangeStandupState);
    // Out in the open again he stands, but not before two seconds have passed.
    placeVuz({-8.0f, 0.02f, 0.0f}, 90.0f);
    // Called right after the first change, so the wish to stand is refused; the same call 2.1 s
    // later is accepted.
    vuz().IA();
    EXPECT_EQ(vuz().standupState, StandUpState::CROUCH);
    seconds(2.1);
    vuz().IA();
    EXPECT_EQ(vuz().standupState, StandUpState::STANDUP);
    EXPECT_FLOAT_EQ(capsule().height(), 1.55f);
    // Crouched under the beam, he stays crouched.
    vuz().standupState = StandUpState::CROUCH;
    // At z -15 this heading found no beam; half a unit further in it does, so he may not stand up.
    placeVuz({0.0f, 0.02f, -15.5f}, 0.0f);
    EXPECT_TRUE(vuz().NeedCrawl());
}

TEST_F(BodyTest, DuringACutSceneHisStepsAreDroppedAndKnockedOutTheBodyStaysWhereItLies)
{
    GameUIManager& ui = *world().createObject("Interface")->addComponent<GameUIManager>();
    ui.cutSceneEnabled = true;
    placeVuz({-8.0f, 0.02f, 0.0f}, 90.0f);
    vuz().StartRandomWay(waypoint("A2"));
    seconds(2.0);
    // The walk is held up but not given up, so it goes on without a new order when the cut scene
    // ends.
    EXPECT_EQ(vuz().state, VuzState::RANDOM_WAY);
    EXPECT_NEAR(vuz().transform().position().x, -8.0f, 1e-3f);
    ui.cutSceneEnabled = false;
    seconds(1.0);
    EXPECT_GT(vuz().transform().position().x, -7.8f);
    // Knocked out while walking: the agent follows the body, it does not walk on.
    vuz().StartRagdoll();
    // Movement is allowed again on purpose, so that being knocked out is the only thing left to
    // keep him still.
    vuz().setCanMove(true);
    const engine::Vector3 lying = vuz().transform().position();
    seconds(1.0);
    EXPECT_LT(glm::distance(vuz().transform().position(), lying), 1e-3f);
}

} // namespace
} // namespace enemytest

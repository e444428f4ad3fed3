/*
 * Covers the states in which he is out of action, asleep, flinching or knocked out, along with
 * body hits and the attack. Sleep and the knock-out switch his capsule off, and each way out of
 * them must switch it on again. The player waits in the start room, out of his sight, because the
 * decision loop keeps running here. Time or ResetVuz brings him back to IDLE, and from the attack
 * these tests use only ResetVuz.
 */
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/WaypointBehaviour.h"
#include "tests/game/world/enemy/EnemyFixture.h"

namespace enemytest {
namespace {

class RestTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        placePlayer({0.0f, 0.62f, 14.0f});
        startVuz();
    }
    bool capsuleOn() { return component<engine::CharacterController>("Vuz").enabled(); }
    // He walks to waypoint A2, which is made a sleeping place, and lies down.
    void sleepAtA2()
    {
        // The waypoint's state is taken on arrival, so it has to be changed before he sets off.
        waypoint("A2").state = VuzState::SLEEP;
        placeVuz({-5.0f, 0.02f, 3.0f}, 0.0f);
        vuz().StartRandomWay(waypoint("A2"));
        framesUntil([&] { return vuz().state == VuzState::SLEEP; }, 64 * 20, kFrame);
        // A failure here returns from this helper only; the calling test carries on.
        ASSERT_EQ(vuz().state, VuzState::SLEEP);
    }
};

TEST_F(RestTest, ASleepingWaypointPutsHimToSleepForThirtyToFortyFourSeconds)
{
    sleepAtA2();
    EXPECT_FALSE(capsuleOn());
    EXPECT_TRUE(vuz().isInvoking("FinishSleeping"));
    // 29 s lies just under the shortest sleep, and the 16 s after it reach 45 s, just past the
    // longest.
    seconds(29.0);
    EXPECT_EQ(vuz().state, VuzState::SLEEP);
    framesUntil([&] { return vuz().state != VuzState::SLEEP; }, 64 * 16, kFrame);
    // No noise woke him: idle.
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    EXPECT_TRUE(capsuleOn());
}

TEST_F(RestTest, AHeardNoiseWakesHimAndSendsHimThere)
{
    sleepAtA2();
    const engine::Vector3 noise = vuz().feetPosition() + engine::Vector3{1.0f, 0.0f, 0.0f};
    // Asleep the loudness of 4 counts as 2, which is still plenty at 1 m. The timer that would end
    // his sleep is dropped at once, while the new state is checked after two frames, when the path
    // is there.
    vuz().AddNoise(noise, 4.0f, "HardSurface");
    EXPECT_EQ(vuz().lastTarget, VuzTarget::NOISE);
    EXPECT_FALSE(vuz().isInvoking("FinishSleeping"));
    frames(2, kFrame);
    EXPECT_EQ(vuz().state, VuzState::FOLLOWING_LAST_HEARD_POSITION);
    EXPECT_EQ(vuz().destination(), noise);
}

TEST_F(RestTest, HeadHitsFlinchOrKnockHimOutButNotWhileCrouchedOrAlreadyDown)
{
    vuz().standupState = StandUpState::CROUCH;
    // While he crouches the hit is ignored; the same object makes him flinch once he stands.
    vuz().OnGetHit("Piedra");
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    vuz().standupState = StandUpState::STANDUP;
    vuz().OnGetHit("Piedra");
    EXPECT_EQ(vuz().state, VuzState::HIT);
    EXPECT_TRUE(vuz().isInvoking("FinishHit"));
    // A hit during the flinch changes nothing, not even into a knock-out.
    vuz().OnGetHit("BolaTenis");
    EXPECT_EQ(vuz().state, VuzState::HIT);
    framesUntil([&] { return vuz().state != VuzState::HIT; }, 64 * 11, kFrame);
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    // The same hit that did nothing during the flinch knocks him out now that he is idle again.
    vuz().OnGetHit("BolaTenis");
    EXPECT_EQ(vuz().state, VuzState::DEAD);
    EXPECT_FLOAT_EQ(vuz().sleepTime, 60.0f);
    EXPECT_FALSE(capsuleOn());
}

TEST_F(RestTest, AfterAKnockOutHeStandsUpAtAStartPositionWithoutLimbsAndIdles)
{
    // Well away from the start position at (-8, 0), so the check at the end shows that he was
    // moved there.
    placeVuz({4.0f, 0.02f, -4.0f}, 0.0f);
    vuz().StartRagdoll();
    ASSERT_EQ(vuz().state, VuzState::DEAD);
    // Requests during the knock-out are ignored.
    vuz().ChangeState(VuzState::IDLE);
    vuz().AttackPlayer();
    EXPECT_EQ(vuz().state, VuzState::DEAD);
    // The knock-out lasts 60 s: at 59 s he is still down, at 60.5 s he is up.
    seconds(59.0);
    EXPECT_EQ(vuz().state, VuzState::DEAD);
    seconds(1.5);
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    EXPECT_TRUE(capsuleOn());
    EXPECT_NEAR(vuz().transform().position().x, -8.0f, 0.05f);
    EXPECT_NEAR(vuz().transform().position().z, 0.0f, 0.05f);
}

TEST_F(RestTest, AResetDuringAKnockOutRestoresTheBodyFirst)
{
    vuz().StartRagdoll();
    ASSERT_FALSE(capsuleOn());
    vuz().ResetVuz();
    EXPECT_TRUE(capsuleOn());
    EXPECT_EQ(vuz().state, VuzState::IDLE);
    // Longer than the whole knock-out, so anything it left pending would have run by now.
    seconds(61.0);
    EXPECT_NE(vuz().state, VuzState::DEAD);
}

TEST_F(RestTest, ABodyHitSendsHimToWhereThePlayerIsUnlessHeChasesOrIsAGhost)
{
    vuz().OnGetBodyHit();
    EXPECT_EQ(vuz().state, VuzState::FOLLOWING_LAST_SEEN_POSITION);
    // The start room is out of his sight, yet he heads for z = 14: the hit itself gives the
    // player's position away.
    EXPECT_NEAR(vuz().destination().z, 14.0f, 0.05f);
    vuz().ResetVuz();
    vuz().ghost = true;
    vuz().OnGetBodyHit();
    EXPECT_EQ(vuz().state, VuzState::IDLE);
}

TEST_F(RestTest, TheAttackStopsHimAndLeavesHimInAttackUntilAReset)
{
    vuz().AttackPlayer();
    EXPECT_EQ(vuz().state, VuzState::ATTACK);
    // Left pending, the idle timer would fire in the middle of the attack.
    EXPECT_FALSE(vuz().isInvoking("FinishIdle"));
    EXPECT_TRUE(vuz().freezingPlayer);
    // A second attack, a hit and a knock-out must all bounce off the running attack.
    vuz().AttackPlayer();
    vuz().OnGetHit("BolaTenis");
    vuz().StartRagdoll();
    EXPECT_EQ(vuz().state, VuzState::ATTACK);
    vuz().FinishedFreezingPlayer();
    EXPECT_FALSE(vuz().freezingPlayer);
    vuz().ResetVuz();
    EXPECT_EQ(vuz().state, VuzState::IDLE);
}

} // namespace
} // namespace enemytest

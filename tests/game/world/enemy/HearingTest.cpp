/*
 * Checks how noises add up, when one is heard and what hearing does to his state. A noise adds its
 * loudness to currentNoiseSum, and he hears it once that sum reaches the distance less the
 * loudness. The noise helper tells hearing from silence by whether lastNoisePosition was written.
 * With the decay stopped the sums are exact; a test that calls ResetVuz sets the routines going
 * again and has to stop them, unless the decay is what it measures.
 */
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/shared/GameplayEvents.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "tests/game/world/enemy/EnemyFixture.h"

namespace enemytest {
namespace {

class HearingTest : public EnemyTest {
protected:
    // Started in zone A, the player out of sight in the start room, the
    // decision loop and the decay stopped so only the noise acts.
    void SetUp() override
    {
        EnemyTest::SetUp();
        placePlayer({0.0f, 0.62f, 14.0f});
        startVuz();
        vuz().stopAllRoutines();
    }
    // A point `metres` from his feet along +x.
    engine::Vector3 away(float metres) { return vuz().feetPosition() + engine::Vector3{metres, 0.0f, 0.0f}; }
    bool heard() const { return heard_; }
    // Puts a marker far from the noises used here into lastNoisePosition, makes the noise and sees
    // whether the marker was replaced. An unheard noise gets the earlier position back, so the
    // helper leaves no trace of the marker.
    void noise(float metres, float loudness, const std::string& tag)
    {
        const engine::Vector3 before = vuz().lastNoisePosition;
        vuz().lastNoisePosition = engine::Vector3{-100.0f};
        vuz().AddNoise(away(metres), loudness, tag);
        heard_ = vuz().lastNoisePosition != engine::Vector3{-100.0f};
        if (!heard_) {
            vuz().lastNoisePosition = before;
        }
    }

private:
    bool heard_ = false;
};

TEST_F(HearingTest, ANoiseIsHeardWhenTheSumReachesItsDistanceLessItsLoudness)
{
    struct Case {
        float metres;
        float loudness;
        const char* tag;
        bool heard;
        float sum;
    };
    // Grass and water halve what goes into the sum but not the loudness taken off the distance.
    // Grass at 1.5 m: sum 0.5, needs 1.5 - 1 = 0.5, heard. Water at 1.6 m: sum 0.5, needs 0.6, not
    // heard. The tags without such a rule, the empty one included, count in full.
    const Case cases[] = {
        {2.0f, 1.0f, "HardSurface", true, 1.0f},
        {2.1f, 1.0f, "HardSurface", false, 1.0f},
        {1.5f, 1.0f, "Grass", true, 0.5f},
        {1.6f, 1.0f, "Water", false, 0.5f},
        {2.0f, 1.0f, "", true, 1.0f},
        {2.0f, 1.0f, "explosion", true, 1.0f},
        {0.5f, 1.0f, "Grass", true, 0.5f},
        {80.0f, 4.0f, "StonesFloor", false, 4.0f},
    };
    for (const Case& each : cases) {
        // A heard noise leaves him walking towards it, so each row needs the reset to IDLE; the
        // reset also restarts the decay, which is stopped again before the sum is set.
        vuz().ResetVuz();
        vuz().stopAllRoutines();
        vuz().currentNoiseSum = 0.0f;
        noise(each.metres, each.loudness, each.tag);
        EXPECT_EQ(heard(), each.heard) << each.metres << " m on '" << each.tag << "'";
        EXPECT_FLOAT_EQ(vuz().currentNoiseSum, each.sum) << each.metres << " m on '" << each.tag << "'";
        EXPECT_EQ(vuz().state, each.heard ? VuzState::FOLLOWING_LAST_HEARD_POSITION : VuzState::IDLE);
    }
}

TEST_F(HearingTest, NoisesAddUpUntilAFarOneIsHeard)
{
    noise(12.0f, 3.0f, "HardSurface"); // sum 3, needs 9
    EXPECT_FALSE(heard());
    noise(12.0f, 3.0f, "HardSurface"); // sum 6
    EXPECT_FALSE(heard());
    noise(12.0f, 3.0f, "HardSurface"); // sum 9
    EXPECT_TRUE(heard());
    // Once the sum reaches 50 every noise is heard anywhere.
    vuz().ResetVuz();
    vuz().stopAllRoutines();
    // 49.5 + 0.5 makes exactly 50. By distance alone this noise would need 499.5.
    vuz().currentNoiseSum = 49.5f;
    noise(500.0f, 0.5f, "HardSurface");
    EXPECT_TRUE(heard());
}

TEST_F(HearingTest, AHeardNoiseSendsHimThereOnceThePathIsComputed)
{
    noise(1.0f, 1.0f, "HardSurface");
    ASSERT_EQ(vuz().state, VuzState::FOLLOWING_LAST_HEARD_POSITION);
    EXPECT_EQ(vuz().lastTarget, VuzTarget::NOISE);
    EXPECT_TRUE(vuz().needChangeState);
    EXPECT_FALSE(vuz().canMove());
    // The first frames compute the path, and only then do the entry actions let him move and set
    // his pace.
    frames(2, kFrame);
    EXPECT_FALSE(vuz().needChangeState);
    EXPECT_TRUE(vuz().canMove());
    EXPECT_FLOAT_EQ(vuz().endReachedDistance(), 0.6f);
    EXPECT_EQ(vuz().animState, VuzAnimation::WALK_FAST);
}

TEST_F(HearingTest, ASecondNoiseOnTheWayMovesOnlyTheLastNoisePosition)
{
    noise(1.0f, 1.0f, "HardSurface");
    const engine::Vector3 destination = vuz().destination();
    // No frame runs between the two noises, so he has not moved and both points are measured from
    // the same feet.
    noise(-1.0f, 1.0f, "HardSurface");
    EXPECT_TRUE(heard());
    EXPECT_EQ(vuz().lastNoisePosition, away(-1.0f));
    EXPECT_EQ(vuz().destination(), destination);
}

TEST_F(HearingTest, NothingIsHeardWhileChasingAttackingKnockedOutHitAtTheTombOrSwitchedOff)
{
    for (const VuzState deaf :
         {VuzState::FOLLOWING_PLAYER, VuzState::ATTACK, VuzState::DEAD, VuzState::HIT, VuzState::TOMB}) {
        vuz().state = deaf;
        vuz().currentNoiseSum = 0.0f;
        // At 0.5 m with loudness 5 an attentive enemy would hear this at once, so the state alone
        // makes him deaf. The sum staying at 0 shows that the noise is dropped before it is
        // counted.
        noise(0.5f, 5.0f, "HardSurface");
        EXPECT_FALSE(heard()) << engine::enumName(deaf);
        EXPECT_FLOAT_EQ(vuz().currentNoiseSum, 0.0f) << engine::enumName(deaf);
        EXPECT_EQ(vuz().state, deaf);
    }
    vuz().state = VuzState::IDLE;
    vuz().object().setActive(false);
    vuz().AddNoise(engine::Vector3{0.0f}, 5.0f, "HardSurface");
    EXPECT_FLOAT_EQ(vuz().currentNoiseSum, 0.0f);
}

TEST_F(HearingTest, AsleepANoiseCountsHalf)
{
    vuz().state = VuzState::SLEEP;
    vuz().currentNoiseSum = 0.0f;
    // The halving comes before both uses of the loudness. Awake, the same noise would make a sum
    // of 2 against a need of 1 and be heard.
    noise(3.0f, 2.0f, "HardSurface"); // loudness 1: sum 1, needs 2
    EXPECT_FALSE(heard());
    EXPECT_FLOAT_EQ(vuz().currentNoiseSum, 1.0f);
    EXPECT_EQ(vuz().state, VuzState::SLEEP);
}

TEST_F(HearingTest, TheSumDecaysByThreeAndAHalfEachSecondFromAtMostForty)
{
    vuz().ResetVuz();
    // The decay's first step ran at the reset; 45 is reached by additions.
    for (int i = 0; i < 9; ++i) {
        // At 200 m the need is 195, so none of the nine is heard and only the sum changes: 9 x 5 =
        // 45.
        vuz().AddNoise(away(200.0f), 5.0f, "HardSurface");
    }
    ASSERT_FLOAT_EQ(vuz().currentNoiseSum, 45.0f);
    seconds(1.0);
    // A sum above 40 comes down to 40 in one step, here from 45. The next step takes 3.5 off that,
    // and a remainder of 2 stops at 0 instead of going negative.
    EXPECT_FLOAT_EQ(vuz().currentNoiseSum, 40.0f);
    seconds(1.0);
    EXPECT_FLOAT_EQ(vuz().currentNoiseSum, 36.5f);
    vuz().currentNoiseSum = 2.0f;
    seconds(1.0);
    EXPECT_FLOAT_EQ(vuz().currentNoiseSum, 0.0f);
}

TEST_F(HearingTest, ContainersReportTheirNoiseToHim)
{
    // Raised as a game event and not through AddNoise, so this covers his subscription as well.
    GameplayEvents::current().noiseMade.raise(NoiseMade{away(1.0f), 2.5f, "Door"});
    EXPECT_EQ(vuz().lastNoisePosition, away(1.0f));
    EXPECT_EQ(vuz().state, VuzState::FOLLOWING_LAST_HEARD_POSITION);
}

} // namespace
} // namespace enemytest

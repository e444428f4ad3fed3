/*
 * Checks what the player makes of the enemy and what the enemy hears of him, using a fake whose
 * sight, chase and ghost flags are set by hand. Noticing a chase needs three things at once: the
 * enemy sees the player, follows him and is inside the player's view. Once noticed, the chase is
 * rechecked about once a second, and a count of seconds without sight ends it. The last tests
 * cover step noises and the view being turned to the enemy.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "tests/game/world/player/FakeEnemy.h"
#include "tests/game/world/player/WorldFixture.h"

namespace worldtest {
namespace {

// The enemy as the player perceives him: chases noticed in view, the noise
// of steps, the view turned to him when he attacks.
class ChaseTest : public WorldTest {
protected:
    FakeEnemy& enemy()
    {
        // Until the first call there is no enemy in the world, which the tests of a missing enemy
        // rely on.
        if (!enemy_) {
            enemy_ = world().createObject("Vuz")->addComponent<FakeEnemy>();
        }
        return *enemy_;
    }
    engine::Vector3 eyes() { return object("Eyes").transform().position(); }
    // The enemy's eyes `degrees` to the right of the player's view, 5 units away.
    void placeEnemyAt(float degrees)
    {
        const float radians = glm::radians(degrees);
        // Zero degrees is +z, the way the player faces at the start, and 90 is +x. The fake's eyes
        // are at its own position, so no height has to be added.
        enemy().transform().setPosition(eyes() +
                                        engine::Vector3{std::sin(radians), 0.0f, std::cos(radians)} * 5.0f);
    }
    void startChase()
    {
        placeEnemyAt(0.0f);
        enemy().sees = true;
        enemy().following = true;
        frames(1);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(player().knowFollowedByEnemie);
    }

    engine::Ref<FakeEnemy> enemy_;
};

TEST_F(ChaseTest, AChaseInViewIsNoticedAndEndsElevenSecondsAfterHeWasLastSeen)
{
    // Chasing but out of view, or in view but not chasing: nothing noticed.
    placeEnemyAt(90.0f);
    // First the view is wrong while the flags are right, then the view is right without a chase;
    // either one alone must not start it.
    enemy().sees = true;
    enemy().following = true;
    frames(2);
    EXPECT_FALSE(player().knowFollowedByEnemie);
    placeEnemyAt(0.0f);
    enemy().following = false;
    frames(2);
    EXPECT_FALSE(player().knowFollowedByEnemie);

    startChase();
    enemy().sees = false;
    // The count moves in whole seconds: 10.8 seconds after losing sight it reads 10 and the chase
    // holds; by 11.2 the eleventh check has ended it and set the count back to 0.
    seconds(10.8);
    EXPECT_TRUE(player().knowFollowedByEnemie);
    EXPECT_FLOAT_EQ(player().secondsWithoutKnowingEnemieChasing, 10.0f);
    seconds(0.4);
    EXPECT_FALSE(player().knowFollowedByEnemie);
    EXPECT_FLOAT_EQ(player().secondsWithoutKnowingEnemieChasing, 0.0f);
}

TEST_F(ChaseTest, SeenAgainChasingResetsTheCountAndSeenNotChasingEndsAtTheNextCheck)
{
    startChase();
    enemy().sees = false;
    seconds(5.5);
    EXPECT_FLOAT_EQ(player().secondsWithoutKnowingEnemieChasing, 5.0f);
    enemy().sees = true;
    // A full second is sure to contain the next check, wherever in its interval the flag was
    // changed.
    seconds(1.0);
    EXPECT_FLOAT_EQ(player().secondsWithoutKnowingEnemieChasing, 0.0f);
    EXPECT_TRUE(player().knowFollowedByEnemie);
    enemy().following = false;
    seconds(1.0);
    EXPECT_FALSE(player().knowFollowedByEnemie);
}

TEST_F(ChaseTest, AnAttackStopsTheChaseMusicAndTheWatch)
{
    startChase();
    player().OnStopChasingMusic();
    EXPECT_FALSE(player().knowFollowedByEnemie);
    enemy().sees = false;
    seconds(12.0);
    EXPECT_FLOAT_EQ(player().secondsWithoutKnowingEnemieChasing, 0.0f);
}

TEST_F(ChaseTest, TheFieldOfViewIsSixtyDegreesEachSideAndEmptyInGhostMode)
{
    // Must come before the first use of the enemy helper, which would create him.
    EXPECT_FALSE(player().EnemieInFOV()) << "no enemy";
    // 59 and 61 degrees lie just either side of the limit, and -59 shows that the left side is
    // treated like the right.
    const struct {
        float degrees;
        bool inView;
    } cases[] = {{0.0f, true}, {59.0f, true}, {-59.0f, true}, {61.0f, false}, {180.0f, false}};
    for (const auto& c : cases) {
        placeEnemyAt(c.degrees);
        EXPECT_EQ(player().EnemieInFOV(), c.inView) << c.degrees << " degrees";
    }
    // Eyes on eyes: no angle to measure, so he counts as in view.
    enemy().transform().setPosition(eyes());
    EXPECT_TRUE(player().EnemieInFOV());
    enemy().ghostMode = true;
    EXPECT_FALSE(player().EnemieInFOV());
}

TEST_F(ChaseTest, StepsAreHeardAtTheFeetByTheirSpeedAndSurface)
{
    const struct {
        const char* surface;
        bool standing;
        bool heard;
        // How far the noise carries: the full 0.8 standing, half of it, 0.4, when not standing.
        // The carpet makes no noise, so its value is not compared.
        float reach;
    } cases[] = {{"HardSurface", true, true, 0.8f},
                 {"Grass", false, true, 0.4f},
                 {"Water", true, true, 0.8f},
                 {"Carpet", true, false, 0.0f}};
    for (const auto& c : cases) {
        // Noises pile up in the fake, so each case starts from an empty list.
        enemy().noises.clear();
        player().standup = c.standing;
        player().lastSurfaceTag = c.surface;
        player().PlayStepSoundBySurface(0.8f);
        ASSERT_EQ(enemy().noises.size(), c.heard ? 1u : 0u) << c.surface;
        if (c.heard) {
            EXPECT_FLOAT_EQ(enemy().noises[0].distance, c.reach) << c.surface;
            EXPECT_EQ(enemy().noises[0].surface, c.surface);
            EXPECT_EQ(enemy().noises[0].position, object("Feet").transform().position());
        }
    }
}

TEST_F(ChaseTest, AStepWithNoEnemyOnlySounds)
{
    player().lastSurfaceTag = "HardSurface";
    player().PlayStepSoundBySurface(1.0f);
    EXPECT_EQ(sounds().size(), 1u);
}

TEST_F(ChaseTest, HisAttackTurnsTheViewAndTheBodyToHisEyes)
{
    SimpleSmoothMouseLook& look = *SimpleSmoothMouseLook::instance;
    // Called before an enemy exists, it only warns; the later call does the turning.
    look.LookVuz();
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no enemy to look at"));
    const engine::Vector3 camera = object("LookCamera").transform().position();
    // Equal offsets on x and z put him at 45 degrees, level with the camera.
    enemy().transform().setPosition(camera + engine::Vector3{3.0f, 0.0f, 3.0f});
    look.LookVuz();
    EXPECT_FALSE(look.canLook);
    EXPECT_NEAR(object("LookCamera").transform().eulerAngles().y, 45.0f, 0.01f);
    EXPECT_NEAR(object("Player").transform().eulerAngles().y, 45.0f, 0.01f);
    // Looking stays fixed on him.
    look.desiredX = 0.0f;
    seconds(0.5);
    EXPECT_NEAR(object("LookCamera").transform().eulerAngles().y, 45.0f, 0.01f);
}

} // namespace
} // namespace worldtest

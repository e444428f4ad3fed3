// A level's start and end as the enemy and the player placement see them:
// a run's first level places the player, an arrival starts the enemy and
// the player once the level's enter is over, and leaving a level stops
// both before it closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/TransitionManager.h"
#include "game/shared/GamePorts.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/flow/PortRecorder.h"

namespace flowtest {
namespace {

class ArrivalTest : public FlowTest {
protected:
    // The game manager lives through every scene load: the stand-ins stay
    // attached from level to level.
    void attach()
    {
        ASSERT_TRUE(GameManager::instance);
        GamePorts::current().enemy.attach(recorder_, *GameManager::instance);
        GamePorts::current().placement.attach(recorder_, *GameManager::instance);
    }

    PortRecorder recorder_;
};

TEST_F(ArrivalTest, ARunsFirstLevelPlacesThePlayerWithoutStartingTheEnemy)
{
    toMenu();
    attach();
    startRun(GameMode::NORMAL);
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"player placed"}));
}

TEST_F(ArrivalTest, AnArrivalStartsTheEnemyAndThePlayerOnceTheEnterIsOverAndPlayBegins)
{
    toMenu();
    startRun(GameMode::NORMAL);
    attach();
    recorder_.calls.clear();
    travelTo(5);
    // A journey's own leave prepares the level it leaves; the level without
    // an enter cutscene starts both at once.
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"enemy started", "player placed"}));
    EXPECT_EQ(GamePlayController::instance->gameplayState(), GameplayState::Playing);
}

TEST_F(ArrivalTest, ACatchStopsTheEnemyAndThePlayerBeforeTheLevelClosesAndTheHutStartsThemAgain)
{
    toMenu();
    startRun(GameMode::NORMAL);
    travelTo(5);
    attach();
    recorder_.calls.clear();
    catchPlayer();
    EXPECT_EQ(activeScene(), 4);
    EXPECT_EQ(GameManager::instance->usedLifesAmount, 1);
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"enemy stopped", "player stopped", "enemy started",
                                                         "player placed"}));
}

} // namespace
} // namespace flowtest

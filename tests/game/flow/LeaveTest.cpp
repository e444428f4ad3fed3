// Leaving a level for another: the level is finished once, before it
// closes, and the fade-out starts at once without a leave cutscene or over
// the last seconds of the cutscene when the level has one.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/TransitionManager.h"
#include "game/shared/GamePorts.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/flow/PortRecorder.h"

namespace flowtest {
namespace {

class LeaveTest : public FlowTest {
protected:
    // A run in the new quarter (its controller logs), with the enemy and
    // the placement attached to the game manager, which outlives the level,
    // and the cutscenes between levels taken as played.
    void inTheNewQuarter()
    {
        toMenu();
        startRun(GameMode::NORMAL);
        travelTo(5);
        ASSERT_TRUE(GameManager::instance && GamePlayController::instance);
        GamePorts::current().enemy.attach(recorder_, *GameManager::instance);
        GamePorts::current().placement.attach(recorder_, *GameManager::instance);
        recorder_.calls.clear();
        controller_ = engine::Ref<GamePlayController>{*GamePlayController::instance};
    }

    // A leave cutscene of `duration` seconds with nothing on it.
    void giveLeaveCutScene(double duration)
    {
        const std::filesystem::path file = dataFolder() / "leave.json";
        std::ofstream(file) << R"({"duration": )" << duration << R"(, "tracks": []})";
        engine::Ref<engine::Object> holder = world().createObject("LeaveCutScene");
        engine::Ref<engine::TimelineDirector> director = holder->addComponent<engine::TimelineDirector>();
        director->play(engine::TimelineAsset::load(file));
        director->stop();
        controller_->leaveAnimation = director;
    }

    int linesWith(const std::string& fragment) const
    {
        int lines = 0;
        for (const engine::LogEntry& entry : log_.entries()) {
            lines += entry.message.find(fragment) != std::string::npos ? 1 : 0;
        }
        return lines;
    }

    bool fadeStarted() const { return log_.contains("Start Fade Out to Scene 4"); }

    PortRecorder recorder_;
    engine::Ref<GamePlayController> controller_;
};

TEST_F(LeaveTest, ALevelWithoutALeaveCutSceneFinishesOnceAndFadesOutAtOnce)
{
    inTheNewQuarter();
    controller_->OnNewLocationSelected(GameScene::CASETA);

    EXPECT_EQ(controller_->gameplayState(), GameplayState::Ending);
    EXPECT_TRUE(log_.contains("OnFinalizeGameplay"));
    EXPECT_TRUE(log_.contains("Start Fade Out to Scene 4 with duration = 2"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no van travel to start the journey"));
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"enemy stopped", "player stopped"}));

    // The close of the level does not finish it a second time.
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 4 && settled(); }));
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"enemy stopped", "player stopped", "enemy started",
                                                         "player placed"}));
    EXPECT_EQ(GameManager::instance->usedLifesAmount, 0);
}

TEST_F(LeaveTest, TheFadeOutTakesTheLevelsLeaveFadeTime)
{
    inTheNewQuarter();
    controller_->leaveSceneFadeTime = 0.5f;
    controller_->OnNewLocationSelected(GameScene::CEMENTERIO);
    EXPECT_TRUE(log_.contains("Start Fade Out to Scene 6 with duration = 0.5"));
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 6 && settled(); }));
}

TEST_F(LeaveTest, ALeaveCutSceneRunsUntilItsLastFadeTimeSecondsAndThenFadesOut)
{
    inTheNewQuarter();
    giveLeaveCutScene(5.0);
    controller_->OnNewLocationSelected(GameScene::CASETA);
    EXPECT_EQ(controller_->gameplayState(), GameplayState::Ending);
    EXPECT_TRUE(controller_->leaveAnimation->isPlaying());

    seconds(2.5);
    EXPECT_FALSE(fadeStarted());
    seconds(1.0);
    EXPECT_TRUE(fadeStarted());
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 4 && settled(); }));
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"enemy stopped", "player stopped", "enemy started",
                                                         "player placed"}));
}

TEST_F(LeaveTest, SkippingTheLeaveCutSceneFadesOutOnTheNextFrame)
{
    inTheNewQuarter();
    giveLeaveCutScene(30.0);
    controller_->OnNewLocationSelected(GameScene::CASETA);
    frames(1);
    EXPECT_FALSE(fadeStarted());
    controller_->skipIntro = true;
    frames(1);
    EXPECT_TRUE(fadeStarted());
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 4 && settled(); }));
}

TEST_F(LeaveTest, CompletingTheGameFromTheMapClosesTheLevelOnceAndLoadsTheFirstLevelOnce)
{
    inTheNewQuarter();
    giveLeaveCutScene(4.0);
    log_.clear();
    // The map window completes the game, then the journey to the
    // neighbourhood starts: the game manager's fade comes first, and the
    // leave cutscene's, 2 s later, finds the first level's load pending.
    GameManager::instance->OnCompleteGame();
    controller_->OnNewLocationSelected(GameScene::BARRIO);
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 3; }));
    seconds(1.5);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning,
                                "fade-out to scene 3 refused: the load of scene 3 is pending"));
    EXPECT_EQ(linesWith("Load scene 3 delayed"), 1);
    EXPECT_EQ(linesWith("scene loaded: 3 "), 1);
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"enemy stopped", "player stopped"}));
}

TEST_F(LeaveTest, AnUnknownDestinationIsRefusedAndTheLevelPlaysOn)
{
    inTheNewQuarter();
    controller_->OnNewLocationSelected(static_cast<GameScene>(12));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "No se ha encontrado la escena para cargar..."));
    EXPECT_EQ(controller_->gameplayState(), GameplayState::Playing);
    EXPECT_TRUE(recorder_.calls.empty());
    frames(5);
    EXPECT_FALSE(TransitionManager::instance->loading);
    EXPECT_EQ(activeScene(), 5);
}

} // namespace
} // namespace flowtest

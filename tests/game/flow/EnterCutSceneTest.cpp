// The enter cutscene of a level: play begins when it ends; a skip ends it
// within a frame on its last frame; the hut cuts it after 4.9 s for a
// player who arrives by van and starts it at 5 s for one caught again in
// the hut.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Object.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/TransitionManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

class EnterCutSceneTest : public FlowTest {
protected:
    // In the level at that build index, with a 10-second enter cutscene
    // given to its controller, played as an arrival would play it.
    void arriveWithCutScene(int buildIndex, bool caught)
    {
        inLevelWithCutScene(buildIndex, caught);
        playCutScene();
    }

    void inLevelWithCutScene(int buildIndex, bool caught)
    {
        toMenu();
        startRun(GameMode::NORMAL);
        travelTo(buildIndex);
        controller_ = engine::Ref<GamePlayController>{*GamePlayController::instance};
        const std::filesystem::path file = dataFolder() / "enter.json";
        std::ofstream(file) << R"({"duration": 10, "tracks": []})";
        engine::Ref<engine::Object> holder = world().createObject("EnterCutScene");
        director_ = holder->addComponent<engine::TimelineDirector>();
        director_->play(engine::TimelineAsset::load(file));
        director_->stop();
        director_->setPlayOnAwake(false);
        holder->setActive(false);
        controller_->enterAnimation = director_;
        GameManager::instance->playerCatched = caught;
    }

    void playCutScene()
    {
        controller_->startRoutine(controller_->EnterScenarioCutScene());
        startedAt_ = now();
    }

    bool playing() const { return controller_->gameplayState() == GameplayState::Playing; }

    engine::Ref<GamePlayController> controller_;
    engine::Ref<engine::TimelineDirector> director_;
    double startedAt_ = 0.0;
};

TEST_F(EnterCutSceneTest, PlayBeginsWhenTheCutSceneEndsAndASkipEndsItWithinAFrameOnItsLastFrame)
{
    arriveWithCutScene(5, true);
    EXPECT_EQ(controller_->gameplayState(), GameplayState::Starting);
    EXPECT_TRUE(director_->isPlaying());
    seconds(2.0);
    EXPECT_FALSE(playing());
    controller_->SkipIntro();
    frames(1);
    EXPECT_DOUBLE_EQ(director_->time(), 10.0);
    frames(1);
    EXPECT_TRUE(playing());
    EXPECT_FALSE(director_->object().activeSelf());
    EXPECT_FALSE(controller_->skipIntro);
}

TEST_F(EnterCutSceneTest, TheHutCutsItsCutSceneAfterFourPointNineSecondsForAPlayerArrivingByVan)
{
    arriveWithCutScene(4, false);
    seconds(4.8);
    EXPECT_FALSE(playing());
    seconds(0.3);
    EXPECT_TRUE(playing());
    EXPECT_DOUBLE_EQ(director_->time(), 10.0) << "cut to its last frame";
}

TEST_F(EnterCutSceneTest, CaughtAgainInTheHutTheCutScenePlaysFromFiveSecondsToItsEnd)
{
    inLevelWithCutScene(4, true);
    // The scene left was the hut itself.
    TransitionManager::instance->previousScene = 4;
    playCutScene();
    EXPECT_DOUBLE_EQ(director_->time(), 5.0);
    seconds(4.8);
    EXPECT_FALSE(playing());
    seconds(0.3);
    EXPECT_TRUE(playing());
}

TEST_F(EnterCutSceneTest, ALevelWithoutACutSceneStartsPlayAtOnce)
{
    toMenu();
    startRun(GameMode::NORMAL);
    travelTo(5);
    EXPECT_TRUE(GamePlayController::instance->gameplayState() == GameplayState::Playing);
}

} // namespace
} // namespace flowtest

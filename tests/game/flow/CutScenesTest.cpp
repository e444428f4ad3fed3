// The cutscene scene between levels: the run's first journey passes
// through it, its cutscene shows its subtitle lines and the fade to the
// level starts half a second before the cutscene's end, at once when
// skipped; a cutscene it does not hold still sends the player on.

#include <gtest/gtest.h>

#include <string>

#include "engine/timeline/TimelineDirector.h"
#include "game/flow/CutSceneBetweenScenesBehaviour.h"
#include "game/flow/CutSceneSubtitlesBehaviour.h"
#include "game/flow/GameManager.h"
#include "game/flow/TransitionManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

class CutScenesTest : public FlowTest {
protected:
    // From the first level towards the new quarter: the run's first journey
    // goes through the cutscene scene, which has just started its cutscene.
    void onTheFirstJourney()
    {
        toMenu();
        startRun(GameMode::NORMAL);
        GameManager::instance->OnChangeGameplayScene(5, 1.0f);
        ASSERT_TRUE(stepUntil([this] { return activeScene() != 3; }));
        log_.clear();
        ASSERT_TRUE(stepUntil([this] { return activeScene() == 9; }));
        ASSERT_TRUE(CutSceneBetweenScenesBehaviour::instance);
        player_ = engine::Ref<CutSceneBetweenScenesBehaviour>{*CutSceneBetweenScenesBehaviour::instance};
        ASSERT_TRUE(player_->currentScene && player_->currentScene->cutscene);
        director_ = player_->currentScene->cutscene;
        startedAt_ = now();
    }

    bool fadeToTheQuarter() const { return log_.contains("Start Fade Out to Scene 5 with duration = 1"); }

    engine::Ref<CutSceneBetweenScenesBehaviour> player_;
    engine::Ref<engine::TimelineDirector> director_;
    double startedAt_ = 0.0;
};

TEST_F(CutScenesTest, TheFirstJourneyPlaysItsCutSceneAndFadesHalfASecondBeforeItsEnd)
{
    onTheFirstJourney();
    EXPECT_TRUE(director_->isPlaying());
    ASSERT_TRUE(stepUntil([this] { return fadeToTheQuarter(); }, 10.0));
    EXPECT_NEAR(now() - startedAt_, 3.55, 0.06) << "half a second before the end";
    EXPECT_TRUE(GameManager::instance->cutScenes[0].completed);
    EXPECT_EQ(GameManager::instance->cutScenes[0].to, GameScene::BARRIONUEVO);
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 5 && settled(); }));
    // Played once a run: the next journey goes straight to its level.
    EXPECT_EQ(GameManager::instance->GetCutSceneBySomeCriteria(3, 4), -1);
}

TEST_F(CutScenesTest, SkippingJumpsHalfASecondBeforeTheEndAndFadesAtOnce)
{
    onTheFirstJourney();
    seconds(1.0);
    player_->OnSkipIntro();
    frames(1);
    EXPECT_NEAR(director_->time(), 3.5, kFrame + 1e-9);
    frames(1);
    EXPECT_TRUE(fadeToTheQuarter());
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 5 && settled(); }));
}

TEST_F(CutScenesTest, EachSignalShowsTheNextLineAndALineTooManyIsAWarning)
{
    onTheFirstJourney();
    ASSERT_TRUE(stepUntil([this] { return fadeToTheQuarter(); }, 10.0));
    // An empty title shows no title, and the counters start at the first lines.
    EXPECT_FALSE(log_.contains("cutscene title"));
    EXPECT_TRUE(log_.contains("primary subtitle line_one"));
    EXPECT_TRUE(log_.contains("secondary subtitle line_two"));
    EXPECT_TRUE(log_.contains("primary subtitle line_three"));
    EXPECT_TRUE(
        log_.containsAt(engine::LogLevel::Warning, "no primary subtitle line 2 to show (the list holds 2)"));
}

TEST_F(CutScenesTest, ACutSceneTheSceneDoesNotHoldSendsThePlayerOnToTheTarget)
{
    onTheFirstJourney();
    player_->SetCutScene(7);
    EXPECT_TRUE(
        log_.containsAt(engine::LogLevel::Error, "no cutscene 7 in the cutscene scene: going on to scene 5"));
    EXPECT_TRUE(fadeToTheQuarter());
    ASSERT_TRUE(stepUntil([this] { return activeScene() == 5 && settled(); }));
}

} // namespace
} // namespace flowtest

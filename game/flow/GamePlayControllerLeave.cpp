// The leaving of a level for another one: the level is finished, the
// player stopped and the HUD hidden, then the level's leave cutscene, when
// it has one, runs into the fade-out to the next scene.

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/VanTravelController.h"
#include "game/interface/GameUIManager.h"

// Looks up the scene before anything is touched: an unknown one gives a negative number and
// returns with the level still in play. Otherwise the van sets off and the leaving routine takes
// over.
void GamePlayController::OnNewLocationSelected(GameScene selected)
{
    GameManager* manager = GameManager::instance.get();
    if (!manager) {
        engine::Log::warning("no game manager to leave the level for another", object().name());
        return;
    }
    const int next = manager->GetSceneID(selected);
    if (next < 0) {
        return;
    }
    if (VanTravelController::instance) {
        VanTravelController::instance->OnStartTravel();
    } else {
        engine::Log::warning("no van travel to start the journey", object().name());
    }
    startRoutine(LeaveScenarioCutScene(next));
}

// Closes the level in a fixed order: state Ending, gameplay finalized, HUD hidden, van doors
// closed, player and look stopped. It runs before the test for a cutscene, so levels without one
// are closed the same way.
void GamePlayController::BeforeLeaveCutScene()
{
    _gameplayState = GameplayState::Ending;
    OnFinalizeGameplay();
    if (GameUIManager::instance) {
        GameUIManager::instance->HideGameUI();
        GameUIManager::instance->ShowSkipButton(1.0f);
    }
    if (VanScenePort* van = GamePorts::current().van.get()) {
        van->CloseDoorsBeforeLeaving();
    }
    if (PlayerPort* player = GamePorts::current().player.get()) {
        player->SetCanMove(false);
    }
    if (LookPort* look = GamePorts::current().look.get()) {
        look->SetCanLook(false);
        look->SwitchOffLook();
    }
}

void GamePlayController::AfterLeaveCutScene()
{
    if (GameUIManager::instance) {
        GameUIManager::instance->HideSkipButton();
    }
    // Cleared after the waiting loop has read it, so the skip does not carry over into a later
    // cutscene.
    skipIntro = false;
}

engine::Routine GamePlayController::LeaveScenarioCutScene(int nextGameScene)
{
    BeforeLeaveCutScene();
    engine::TimelineDirector* cutscene = leaveAnimation.get();
    if (!cutscene) {
        // With no cutscene to run under the fade, the scene change is asked for straight away.
        changeGameplayScene(nextGameScene);
        co_return;
    }
    cutscene->object().setActive(true);
    cutscene->play();
    if (logEnabled) {
        engine::Log::info("leave cutscene " + cutscene->object().name() + " plays", object().name());
    }
    // The loop stops early enough for the fade to fit into the rest. With a cutscene of 10 s and a
    // fade of 1.5 s it ends at 8.5 s. If the fade is longer than the cutscene the limit is
    // negative and the fade begins at once.
    const double waitForSceneTransition = cutscene->duration() - leaveSceneFadeTime;
    while (leaveAnimation && leaveAnimation->isPlaying() && leaveAnimation->time() < waitForSceneTransition &&
           !skipIntro) {
        co_await engine::wait::nextFrame();
    }
    // The fade-out runs over the cutscene's last seconds.
    changeGameplayScene(nextGameScene);
    // Keeps the cutscene on the screen for the length of the fade; switched off sooner, it would
    // vanish while still visible.
    co_await engine::wait::seconds(leaveSceneFadeTime);
    if (leaveAnimation) {
        leaveAnimation->object().setActive(false);
    }
    AfterLeaveCutScene();
}

// Passes leaveSceneFadeTime on as the fade's length. LeaveScenarioCutScene waits for the same
// field, so the two stay in step when it is changed.
void GamePlayController::changeGameplayScene(int nextGameScene)
{
    if (GameManager::instance) {
        GameManager::instance->OnChangeGameplayScene(nextGameScene, leaveSceneFadeTime);
    } else {
        engine::Log::warning("no game manager to change to scene " + std::to_string(nextGameScene),
                             object().name());
    }
}

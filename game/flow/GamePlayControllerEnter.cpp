// The arrival in a level: the level's enter cutscene, when it has one, and
// the start of play once it is over.

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/TransitionManager.h"
#include "game/flow/VanTravelController.h"
#include "game/interface/GameUIManager.h"
#include "game/shared/LevelScenes.h"
#include "game/shared/TutorialPort.h"

namespace {

// Without a game manager the player counts as not caught, which leads to the arrival variant of
// the cutscene.
bool playerCatched()
{
    return GameManager::instance && GameManager::instance->playerCatched;
}

// The hut plays its enter cutscene from 5 s when the player was caught in
// it, and cuts it after 4.9 s when he arrives by van.
constexpr double kHutArrivalCut = 4.9;
constexpr double kHutCaughtAgainStart = 5.0;

} // namespace

// Just starts the routine and returns; the level is not in play yet when this call is over.
void GamePlayController::OnArrivingToNewLocation()
{
    startRoutine(EnterScenarioCutScene());
}

void GamePlayController::BeforeEnterCutScene()
{
    // The cutscene is seen from its own cameras: the player's look is off.
    if (LookPort* look = GamePorts::current().look.get()) {
        look->SwitchOffLook();
    }
    _gameplayState = GameplayState::Starting;
    if (GameUIManager::instance) {
        GameUIManager::instance->ShowSkipButton(1.0f);
    }
}

// Turns the arrival into play: enemy, player and van are put in place, then the HUD and the look
// come up, and the state changes to Playing near the end, after all of that. Levels without a
// cutscene pass through here too. A missing part is logged and the rest still happens.
void GamePlayController::AfterEnterCutScene()
{
    if (EnemyPort* enemy = GamePorts::current().enemy.get()) {
        enemy->StartVuzInNewScene();
    } else {
        engine::Log::warning("no enemy to start in the level", object().name());
    }
    if (PlacementPort* placement = GamePorts::current().placement.get()) {
        placement->StartPlayerInNewScene();
    } else {
        engine::Log::warning("no player placement to start the level", object().name());
    }
    if (VanTravelController::instance) {
        VanTravelController::instance->OnArriveToLocation();
    } else {
        engine::Log::warning("no van travel to arrive with", object().name());
    }
    if (GameUIManager::instance) {
        GameUIManager::instance->Initialize();
    }
    // The leave cutscene watches the same flag. Left set, a skip made here would cut that one
    // short as well.
    skipIntro = false;
    if (GameUIManager::instance) {
        GameUIManager::instance->HideSkipButton();
    }
    if (LookPort* look = GamePorts::current().look.get()) {
        look->ReadyLook();
    }
    _gameplayState = GameplayState::Playing;
    endTutorialStepIfCurrent(TutorialStepName::FIRST_TRAVEL);
}

engine::Routine GamePlayController::EnterScenarioCutScene()
{
    BeforeEnterCutScene();
    engine::TimelineDirector* cutscene = enterAnimation.get();
    if (!cutscene) {
        AfterEnterCutScene();
        co_return;
    }
    cutscene->object().setActive(true);
    // The limit is the whole cutscene unless the hut case below shortens it.
    double waitForSceneTransition = cutscene->duration();
    const bool inHut = scene == GameScene::CASETA;
    if (inHut && !playerCatched()) {
        waitForSceneTransition = kHutArrivalCut;
    } else if (inHut && TransitionManager::instance &&
               LevelScenes::current().table().gameSceneAt(TransitionManager::instance->previousScene) ==
                   GameScene::CASETA) {
        // Taken when the player was caught and the previous scene was the hut as well. The limit
        // stays the full duration, so the cutscene runs from 5 s to its end. Caught elsewhere, he
        // sees it from the start.
        cutscene->setInitialTime(kHutCaughtAgainStart);
    }
    cutscene->play();
    if (logEnabled) {
        engine::Log::info("enter cutscene " + cutscene->object().name() + " plays", object().name());
    }
    // The reference is tested on each pass, as the timeline may go away during a wait. Arriving in
    // the hut by van, the loop ends on the first frame at or past 4.9 s.
    while (enterAnimation && enterAnimation->isPlaying() && enterAnimation->time() < waitForSceneTransition &&
           !skipIntro) {
        co_await engine::wait::nextFrame();
    }
    // A cut or skipped timeline is put on its last moment and evaluated, so that what it moves
    // ends in its final pose, and gets a frame to show it. Caught and unskipped, it has already
    // run to its end.
    if (enterAnimation && (skipIntro || !playerCatched())) {
        enterAnimation->setTime(enterAnimation->duration());
        enterAnimation->evaluate();
        co_await engine::wait::nextFrame();
    }
    if (enterAnimation) {
        enterAnimation->object().setActive(false);
    }
    AfterEnterCutScene();
}

/*
 * Freezes the running game by setting the time scale to 0 and pausing all audio, and undoes both
 * when the pause ends. Continuing and going back to the menu both lead to the same exit. While it
 * lives, the component is reachable as the static instance and through the game's pause slot.
 */
#include "game/flow/GameplayPauseController.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/shared/GamePorts.h"

engine::StaticInstance<GameplayPauseController> GameplayPauseController::instance;

void GameplayPauseController::describe(engine::TypeBuilder<GameplayPauseController>& type)
{
    type.field("window", &GameplayPauseController::window)
        .field("lifeAmountText", &GameplayPauseController::lifeAmountText)
        .method("OnPaused", &GameplayPauseController::OnPaused)
        .method("OnExitPause", &GameplayPauseController::OnExitPause)
        .method("OnContinue", &GameplayPauseController::OnContinue)
        .method("BackToMenu", &GameplayPauseController::BackToMenu);
}

void GameplayPauseController::awake()
{
    instance.claim(*this);
    GamePorts::current().gamePause.attach(*this, *this);
}

void GameplayPauseController::onDestroy()
{
    GamePorts::current().gamePause.detach(*this);
    instance.release(*this);
}

void GameplayPauseController::OnPaused(bool showPopup)
{
    paused = true;
    // Without the popup, the game stops but the window and its text stay untouched.
    if (showPopup) {
        if (window) {
            window->setActive(true);
        }
        if (lifeAmountText && GameManager::instance) {
            // The lives left are computed each time the window opens: with 5 in total and 2 used
            // it shows 3.
            lifeAmountText->setText(std::to_string(GameManager::instance->totalLifeAmount -
                                                   GameManager::instance->usedLifesAmount));
        }
    }
    engine::Runtime& runtime = *engine::Runtime::current();
    runtime.time().setTimeScale(0.0);
    runtime.service<engine::AudioManager>().pauseAll();
}

void GameplayPauseController::OnExitPause()
{
    engine::Runtime& runtime = *engine::Runtime::current();
    // Pauses are not counted: one exit ends the pause however many times OnPaused ran, and the
    // scale returns to 1, not to an earlier value.
    runtime.time().setTimeScale(1.0);
    paused = false;
    if (window) {
        window->setActive(false);
    }
    runtime.service<engine::AudioManager>().resumeAll();
}

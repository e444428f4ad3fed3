/*
 * Opens the game-over window and, on its button, starts a two-second fade to the menu and hides
 * the window when the same two seconds are over.
 */
#include "game/flow/GameOverWindowController.h"

#include "engine/core/Object.h"
#include "game/flow/TransitionManager.h"
#include "game/shared/LevelScenes.h"

engine::StaticInstance<GameOverWindowController> GameOverWindowController::instance;

void GameOverWindowController::describe(engine::TypeBuilder<GameOverWindowController>& type)
{
    type.field("window", &GameOverWindowController::window)
        .method("ShowWindow", &GameOverWindowController::ShowWindow)
        .method("HideWindow", &GameOverWindowController::HideWindow)
        .method("OnBackToMenu", &GameOverWindowController::OnBackToMenu)
        .method("CloseWindowDelayed", &GameOverWindowController::CloseWindowDelayed);
}

void GameOverWindowController::awake()
{
    instance.claim(*this);
}

void GameOverWindowController::onDestroy()
{
    instance.release(*this);
}

void GameOverWindowController::ShowWindow()
{
    if (window) {
        window->setActive(true);
    }
}

void GameOverWindowController::HideWindow()
{
    if (window) {
        window->setActive(false);
    }
}

void GameOverWindowController::OnBackToMenu()
{
    // With no transition manager there is no fade, but the window still closes.
    if (TransitionManager::instance) {
        TransitionManager::instance->FadeOut(LevelScenes::current().table().indexOf(SceneKind::MENU), 2.0f);
    }
    // The string must match the name registered in describe. The delay equals the fade time: a
    // shorter one would take the window away while the fade was still running.
    invoke("CloseWindowDelayed", 2.0);
}

void GameOverWindowController::CloseWindowDelayed()
{
    HideWindow();
}

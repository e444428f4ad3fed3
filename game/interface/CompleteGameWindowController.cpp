/*
 * Shows and hides the complete-game window and tells the rest of the game when it is closed.
 * ShowWindow and CloseWindow are registered by name, so they can be called without including this
 * class, and the shared instance is held from awake to onDestroy.
 */
#include "game/interface/CompleteGameWindowController.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/shared/GameplayEvents.h"

engine::StaticInstance<CompleteGameWindowController> CompleteGameWindowController::instance;

void CompleteGameWindowController::describe(engine::TypeBuilder<CompleteGameWindowController>& type)
{
    type.field("window", &CompleteGameWindowController::window)
        .field("rateButton", &CompleteGameWindowController::rateButton)
        .field("backButton", &CompleteGameWindowController::backButton)
        .field("mk1Button", &CompleteGameWindowController::mk1Button)
        .method("ShowWindow", &CompleteGameWindowController::ShowWindow)
        .method("CloseWindow", &CompleteGameWindowController::CloseWindow);
}

void CompleteGameWindowController::awake()
{
    instance.claim(*this);
}

void CompleteGameWindowController::onDestroy()
{
    instance.release(*this);
}

void CompleteGameWindowController::ShowWindow()
{
    if (!window) {
        engine::Log::warning("the complete-game window has no window object to show", object().name());
    }
    // The buttons are switched on one by one because each has its own active flag; an unset
    // reference is skipped.
    for (const engine::Ref<engine::Object>& shown : {window, rateButton, backButton, mk1Button}) {
        if (shown) {
            shown->setActive(true);
        }
    }
}

void CompleteGameWindowController::CloseWindow()
{
    if (window) {
        window->setActive(false);
    }
    // Raised even when no window object is set, so closing still leaves the completed run.
    GameplayEvents::current().completedGameLeft.raise(CompletedGameLeft{});
}

bool CompleteGameWindowController::isShown() const
{
    return window && window->activeSelf();
}

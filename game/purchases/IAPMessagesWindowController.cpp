/*
 * Shows and hides the four purchase windows by switching their objects active or inactive. Other
 * code reaches the component through the static instance, claimed in awake and released in
 * onDestroy. The completed and failed results first close the processing and restoring windows;
 * the other show and close calls touch just their own window. The show and close methods are also
 * registered by name in describe.
 */
#include "game/purchases/IAPMessagesWindowController.h"

#include "engine/core/Object.h"

engine::StaticInstance<IAPMessagesWindowController> IAPMessagesWindowController::instance;

void IAPMessagesWindowController::describe(engine::TypeBuilder<IAPMessagesWindowController>& type)
{
    type.field("completedWindow", &IAPMessagesWindowController::completedWindow)
        .field("failedWindow", &IAPMessagesWindowController::failedWindow)
        .field("processingWindow", &IAPMessagesWindowController::processingWindow)
        .field("restoringWindow", &IAPMessagesWindowController::restoringWindow)
        .method("ShowCompletedWindow", &IAPMessagesWindowController::ShowCompletedWindow)
        .method("ShowFailedWindow", &IAPMessagesWindowController::ShowFailedWindow)
        .method("ShowRestoringWindow", &IAPMessagesWindowController::ShowRestoringWindow)
        .method("ShowProcessingWindow", &IAPMessagesWindowController::ShowProcessingWindow)
        .method("CloseCompletedWindow", &IAPMessagesWindowController::CloseCompletedWindow)
        .method("CloseFailedWindow", &IAPMessagesWindowController::CloseFailedWindow)
        .method("CloseRestoringWindow", &IAPMessagesWindowController::CloseRestoringWindow)
        .method("CloseProcessingWindow", &IAPMessagesWindowController::CloseProcessingWindow);
}

void IAPMessagesWindowController::awake()
{
    instance.claim(*this);
}

void IAPMessagesWindowController::onDestroy()
{
    // Released here so that the static instance does not outlive this component.
    instance.release(*this);
}

void IAPMessagesWindowController::ShowCompletedWindow()
{
    CloseProcessingWindow();
    CloseRestoringWindow();
    show(completedWindow, true);
}

// Leaves the completed window as it is.
void IAPMessagesWindowController::ShowFailedWindow()
{
    CloseProcessingWindow();
    CloseRestoringWindow();
    show(failedWindow, true);
}

void IAPMessagesWindowController::show(const engine::Ref<engine::Object>& window, bool shown)
{
    // An unassigned window is skipped, so its show and close calls do nothing.
    if (window) {
        window->setActive(shown);
    }
}

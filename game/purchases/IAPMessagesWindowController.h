/*
 * Declares the controller of the purchase message windows and the static instance through which
 * other code reaches it. The inline calls go through show, which accepts an unset window.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Object;
}

// The purchase message windows: completed, failed, processing and restoring.
class IAPMessagesWindowController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<IAPMessagesWindowController>& type);
    // Claimed in awake and released in onDestroy, so test it before use, as
    // IAPDataRemoveAdsBehaviour does.
    static engine::StaticInstance<IAPMessagesWindowController> instance;

    void awake() override;
    void onDestroy() override;

    // Closes the processing and restoring windows first.
    void ShowCompletedWindow();
    void ShowFailedWindow();
    void ShowRestoringWindow() { show(restoringWindow, true); }
    // Closes no other window, unlike ShowCompletedWindow and ShowFailedWindow.
    void ShowProcessingWindow() { show(processingWindow, true); }
    void CloseCompletedWindow() { show(completedWindow, false); }
    void CloseFailedWindow() { show(failedWindow, false); }
    void CloseRestoringWindow() { show(restoringWindow, false); }
    void CloseProcessingWindow() { show(processingWindow, false); }

    engine::Ref<engine::Object> completedWindow;
    engine::Ref<engine::Object> failedWindow;
    engine::Ref<engine::Object> processingWindow;
    engine::Ref<engine::Object> restoringWindow;

private:
    // Static because it needs only the window it is given.
    static void show(const engine::Ref<engine::Object>& window, bool shown);
};

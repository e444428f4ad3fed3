#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class Object;
class Text;
} // namespace engine
class IConnectivityChecker;

// The popup that warns about, or blocks, play without a connection: shown,
// it stops game time and all audio until it is hidden. Which of its close,
// back-to-menu and remind-later buttons show, and its title, follow where it
// was shown from and whether it blocks. Retry checks the connection (one
// check at a time) and hides the popup when there is one. The first popup
// made keeps itself across scene loads; one woken later gives way to it.
class InternetBlockPopup : public engine::Component {
public:
    static void describe(engine::TypeBuilder<InternetBlockPopup>& type);
    static engine::StaticInstance<InternetBlockPopup> instance;

    void awake() override;
    void onDestroy() override;

    // Ends when the popup is hidden. Asked again while it is shown, it
    // waits for the same hide and changes nothing on screen.
    engine::Task<void> Show(bool fromGameplay, bool canBeDismissed, bool isBlocker);
    void ClickRetry();
    void ClickHide();
    // Nothing when the popup is hidden already.
    void Hide();
    bool showing() const { return showing_; }
    bool retrying() const { return retrying_; }

    engine::Routine RetryRoutine();

    engine::Ref<engine::Object> popup;
    engine::Ref<engine::Object> closeButton;
    engine::Ref<engine::Object> backToMenuButton;
    engine::Ref<engine::Object> remindLaterButton;
    engine::Ref<engine::Text> title;
    std::string warningPopupTitleKey;
    std::string blockerPopupTitleKey;
    std::shared_ptr<IConnectivityChecker> connectivityChecker;

private:
    void showButtons(bool fromGameplay, bool canBeDismissed, bool isBlocker);

    bool showing_ = false;
    bool retrying_ = false;
    // Counts the showings, so that a check that answers for an earlier one
    // leaves a later one alone.
    int showings_ = 0;
    std::optional<engine::CompletionSource<void>> hidden_;
};

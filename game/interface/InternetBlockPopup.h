#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "game/interface/InternetBlockPopupView.h"

// The popup that blocks play while the device is offline: shown, it stops
// game time and all audio until it is hidden. Its view (injected; one that
// shows nothing when none is bound) is told when it shows and hides.
class InternetBlockPopup : public engine::Component {
public:
    static void describe(engine::TypeBuilder<InternetBlockPopup>& type);
    static engine::StaticInstance<InternetBlockPopup> instance;

    void awake() override;
    void onDestroy() override;

    // Ends when the popup is hidden.
    engine::Task<void> Show(bool fromGameplay, bool canBeDismissed, bool isBlocker);
    void Hide();
    bool showing() const { return showing_; }

    std::shared_ptr<InternetBlockPopupView> view;

private:
    bool showing_ = false;
    std::optional<engine::CompletionSource<void>> hidden_;
};

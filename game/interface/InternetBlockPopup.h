#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

// The popup that blocks play while the device is offline: shown, it stops
// game time and all audio until it is hidden. Until the interface is built
// nothing is drawn.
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

    std::vector<std::string> calls;

private:
    bool showing_ = false;
    std::optional<engine::CompletionSource<void>> hidden_;
};

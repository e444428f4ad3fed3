#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "game/interface/AgePopupView.h"

// The age question, asked through its view (injected; one that asks nothing
// and ends at once when none is bound).
class AgePopup : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AgePopup>& type);
    static engine::StaticInstance<AgePopup> instance;

    void awake() override;
    void onDestroy() override;

    // Ends when the player has confirmed an age.
    engine::Task<void> Show();

    std::shared_ptr<AgePopupView> view;
};

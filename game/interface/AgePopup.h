#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"

// The age question. Until the interface is built the popup is never drawn:
// Show is recorded and ends at once, and no age is stored.
class AgePopup : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AgePopup>& type);
    static engine::StaticInstance<AgePopup> instance;

    void awake() override;
    void onDestroy() override;

    // Ends when the player has confirmed an age.
    engine::Task<void> Show();

    std::vector<std::string> calls;
};

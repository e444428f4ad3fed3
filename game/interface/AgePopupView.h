#pragma once

#include "engine/tasks/Task.h"

// The age question as the player sees it, shown by AgePopup. The interface is
// not drawn yet, so this base asks nothing and ends at once, and no age is
// stored; tests bind one that records.
class AgePopupView {
public:
    virtual ~AgePopupView() = default;

    // Ends when the player has confirmed an age.
    virtual engine::Task<void> Show() { co_return; }
};

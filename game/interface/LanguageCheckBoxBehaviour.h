#pragma once

#include "game/interface/CustomCheckboxBehaviour.h"

// A language window's check box: its own image shows the window's selected
// or unselected colour in place of a check mark.
class LanguageCheckBoxBehaviour : public CustomCheckboxBehaviour {
public:
    static void describe(engine::TypeBuilder<LanguageCheckBoxBehaviour>& type);

    void UpdateGraphics() override;
};

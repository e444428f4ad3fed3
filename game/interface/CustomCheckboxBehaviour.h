#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

// A settings check box: the setting it shows (a check-box type number) and
// the value that shows it checked. Until the settings window is built,
// Refresh only counts how often it was asked.
class CustomCheckboxBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CustomCheckboxBehaviour>& type);

    void Refresh();

    int checkBoxType = 0;
    int enabledValue = 1;
    int refreshCount = 0;
};

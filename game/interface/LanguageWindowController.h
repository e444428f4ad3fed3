#pragma once

#include "engine/core/Math.h"
#include "engine/core/StaticInstance.h"
#include "game/interface/MenuWindow.h"

// The menu's language window: its check boxes (one per language, a radio
// group) are tinted with its two colours.
class LanguageWindowController : public MenuWindow {
public:
    static void describe(engine::TypeBuilder<LanguageWindowController>& type);
    static engine::StaticInstance<LanguageWindowController> instance;

    void awake() override;
    void onDestroy() override;

    engine::Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color unselectedColor{0.5f, 0.5f, 0.5f, 1.0f};
};

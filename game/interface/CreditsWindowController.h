/*
 * Adds only a shared instance to MenuWindow, claimed in awake and released in onDestroy;
 * everything else is inherited.
 */
#pragma once

#include "engine/core/StaticInstance.h"
#include "game/interface/MenuWindow.h"

// The menu's credits window.
class CreditsWindowController : public MenuWindow {
public:
    static void describe(engine::TypeBuilder<CreditsWindowController>& type);
    static engine::StaticInstance<CreditsWindowController> instance;

    void awake() override;
    void onDestroy() override;
};

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

// Marks a ghost-mode cutscene as a hint for one scene: it may play only
// while that scene is the active one, and only until it is retired.
class HintCutscene : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HintCutscene>& type);

    bool HintAvailable() const { return available; }
    bool CanShowHint() const { return CheckCanShowHint(); }
    // The active scene's name equals sceneToPlayHint, letter case included.
    bool CheckCanShowHint() const;
    void SetNotAvailable() { available = false; }

    bool available = true;
    std::string sceneToPlayHint;
};

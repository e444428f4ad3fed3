#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/GameFlowTypes.h"

// The way into a scene for a scene started on its own (a test road that
// carries the long-lived managers itself): once it starts, and after
// `delay` seconds, it selects `gameMode` as the menu's mode choice does and
// asks the transition manager to fade to the build index `sceneIndex` as
// any level change does.
class SceneEntry : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SceneEntry>& type);

    void start() override;
    engine::Routine EnterScene();

    int sceneIndex = -1;
    GameMode gameMode = GameMode::NORMAL;
    float fadeTime = 1.0f;
    float delay = 0.5f;
};

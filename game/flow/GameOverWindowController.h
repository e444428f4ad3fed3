#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Object;
}

// The game-over window of the game-over scene: shown when its cutscene
// ends, it takes the player back to the menu and closes once the fade has
// covered the screen.
class GameOverWindowController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GameOverWindowController>& type);
    static engine::StaticInstance<GameOverWindowController> instance;

    void awake() override;
    void onDestroy() override;

    void ShowWindow();
    void HideWindow();
    // The button "gameover_backtomenu".
    void OnBackToMenu();
    void CloseWindowDelayed();

    engine::Ref<engine::Object> window;
};

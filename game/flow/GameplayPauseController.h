#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/GamePausePort.h"

namespace engine {
class Object;
class Text;
} // namespace engine

// Stops the game while the pause window, or a popup that needs the game
// stopped, is open: game time stands still and all audio is paused.
class GameplayPauseController : public engine::Component, public GamePausePort {
public:
    static void describe(engine::TypeBuilder<GameplayPauseController>& type);
    static engine::StaticInstance<GameplayPauseController> instance;

    void awake() override;
    void onDestroy() override;

    // With showPopup the window opens with the lives left.
    void OnPaused(bool showPopup) override;
    void OnExitPause() override;
    void OnContinue() { OnExitPause(); }
    void BackToMenu() { OnExitPause(); }

    bool paused = false;
    engine::Ref<engine::Object> window;
    engine::Ref<engine::Text> lifeAmountText;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "game/interface/GameModeColours.h"
#include "game/interface/MenuWindow.h"
#include "game/monetization/IAdsManager.h"
#include "game/shared/GameFlowTypes.h"

namespace engine {
class Text;
}

// One mode button of the play window (an object with an image).
struct GameModeButton {
    engine::Ref<engine::Object> button;
    GameMode gameMode = GameMode::GHOST;
};

// One rule row of the play window.
struct GameModeRuleUI {
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Text> ruleText;
};

// The menu's play window: the player picks a game mode, whose button comes
// to the front in the selected colour, and reads its rules before playing.
// Opening it applies the stored mode again, so the rules always match it.
class PlayWindowController : public MenuWindow {
public:
    static void describe(engine::TypeBuilder<PlayWindowController>& type);
    static engine::StaticInstance<PlayWindowController> instance;

    void awake() override;
    void onDestroy() override;

    void ShowWindow() override;
    void OnSelectGameMode(GameMode selectedGameMode, bool forceSelect);
    void OnSelectNewGameMode();
    // The selected mode's button; none when no button has that mode.
    const GameModeButton* GetCurrentGameModeButton() const;

    std::vector<GameModeButton> gameModeButtons;
    engine::Ref<engine::Object> backgroundContent;
    engine::Ref<engine::Object> foregroundContent;
    std::vector<GameModeRuleUI> gameModeRules;
    GameModeColours gameModeColours;
    std::shared_ptr<IAdsManager> adsManager;

private:
    // A mode button's tap.
    void SelectGameMode(GameMode selectedGameMode);
    void tint(const GameModeButton& button, const engine::Color& colour) const;
};

// Authored as {"button": {"ref": 1}, "gameMode": "HARD"}.
template <>
struct engine::FieldCodec<GameModeButton> {
    static void assign(GameModeButton& target, const Json& value, FieldReader& reader);
};

// Authored as {"content": {"ref": 1}, "ruleText": {"ref": 2, "component": "Text"}}.
template <>
struct engine::FieldCodec<GameModeRuleUI> {
    static void assign(GameModeRuleUI& target, const Json& value, FieldReader& reader);
};

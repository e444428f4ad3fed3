#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

// The in-game HUD. Until the interface is built it only records what it was asked,
// in order ("Initialize", "OnGameplaySceneClosed"...); it is kept across scene loads.
class GameUIManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GameUIManager>& type);
    static engine::StaticInstance<GameUIManager> instance;

    void awake() override;
    void onDestroy() override;

    void Initialize();
    void OnUpdateInterface();
    void UpdateJoystickSize();
    void HideGameUI();
    void ShowGameUI();
    void HideSkipButton();
    void OnSkipIntro();
    void OnGameplaySceneClosed();
    void OnGamePlayEndByPlayer();

    bool cutSceneEnabled = false;

    std::vector<std::string> calls;
};

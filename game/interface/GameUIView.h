#pragma once

#include <string>

// A listener to what the game asks of the in-game HUD, told by
// GameUIManager as each request is made. The HUD draws itself; this base
// does nothing, and tests bind one that records the requests.
class GameUIView {
public:
    virtual ~GameUIView() = default;

    // The HUD as a whole
    virtual void Initialize() {}
    virtual void OnUpdateInterface() {}
    virtual void UpdateJoystickSize() {}
    virtual void HideGameUI() {}
    virtual void ShowGameUI() {}
    virtual void HideSkipButton() {}
    virtual void OnGameplaySceneClosed() {}
    virtual void OnGamePlayEndByPlayer() {}

    // The interaction button and its label
    virtual void SetInteractableText(const std::string& /*txt*/) {}
    virtual void EnableInteractButton(const std::string& /*txt*/) {}
    virtual void DisableInteractButton() {}
    virtual void SetInteractableSprite(const std::string& /*sprite*/) {}
    virtual void StopLoadingAction() {}

    // The carried item's buttons
    virtual void OnTakeItem() {}
    virtual void OnDropItem() {}
    virtual void OnDisableItemAfterUse() {}
    virtual void CheckMunicion() {}

    // The crouch and hide buttons, the map selection window
    virtual void UpdateStandupSprite() {}
    virtual void UpdateHideUI() {}
    virtual void OnShowMapSelectionUI() {}
    virtual void OnCloseMapSelectionUI() {}
    virtual void OnSelectMap() {}
    virtual void OnEnterHidingPlace() {}
    virtual void OnLeaveHidingPlace() {}
};

#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/GameUIView.h"

namespace engine {
class Object;
}
class SelectMapWindowController;

// The in-game HUD: it keeps what the HUD shows, which the game reads back, and
// tells its view (injected; one that shows nothing when none is bound) each
// request. It is kept across scene loads.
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

    // The interaction button and its label
    void SetInteractableText(const std::string& txt);
    void EnableInteractButton(const std::string& txt);
    void DisableInteractButton();
    void SetInteractableSprite(const std::string& sprite);
    void ShowCompleteInteractButton();
    void StopLoadingAction();

    // The carried item's buttons
    void OnTakeItem();
    void OnDropItem();
    void OnDisableItemAfterUse();
    void CheckMunicion();

    // The crouch and hide buttons' pictures, the map selection window
    void UpdateStandupSprite();
    void UpdateHideUI();
    void OnShowMapSelectionUI();
    void OnCloseMapSelectionUI();
    // The window takes the picked entry's object; when it closes for the
    // journey the radar goes off and the HUD and any message are hidden.
    void OnSelectMap(const engine::Ref<engine::Object>& item);
    // The hide button, while the player stands in a hiding place's volume
    void OnEnterHidingPlace();
    void OnLeaveHidingPlace();

    bool cutSceneEnabled = false;
    // What the HUD shows: the interaction button (with its label and icon),
    // the complete-with-advert button, the loading ring and the drop button.
    bool interactButtonShown = false;
    bool completeInteractButtonShown = false;
    bool loadingInteraction = false;
    bool dropButtonShown = false;
    bool hideButtonShown = false;
    bool shootButtonShown = false;
    bool rechargeWeaponVideoButtonShown = false;
    bool crawlButtonShown = true;
    bool tirolinaButtonShown = false;
    std::string interactableText;
    std::string interactButtonText;
    std::string interactSprite;

    std::shared_ptr<GameUIView> view;

private:
    // The map selection window, or a warning that there is none.
    SelectMapWindowController* mapWindow() const;
};

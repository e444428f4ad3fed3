#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/GameUIView.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
class Text;
} // namespace engine
class SelectMapWindowController;

// The head-up display of the levels: the joystick and the action buttons,
// the label naming what the player aims at, the ammunition count, the radar
// strip, the hints alert and the loading ring of timed interactions. It holds
// no game rules: the game tells it what changed and it shows, hides, labels
// and tints its authored elements (an element missing from the authored HUD
// is left alone). Taps on its buttons reach the game through the button
// router, not through it. The first HUD that wakes is the instance and is
// kept across scene loads.
class GameUIManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GameUIManager>& type);
    static engine::StaticInstance<GameUIManager> instance;

    void awake() override;
    void onDestroy() override;

    // Whether an element is switched on, and switching it; an element not
    // authored reads as hidden and is not switched.
    static bool isShown(const engine::Ref<engine::Object>& element);
    static void setShown(const engine::Ref<engine::Object>& element, bool shown);

    // The whole HUD and cutscenes
    void Initialize();
    void ShowGameUI();
    void HideGameUI();
    void OnEnterCutscene(bool ownCamera);
    void OnStartInGameCutScene(bool cutSceneHasOwnCamera);
    void OnExitCinematic(bool cutSceneHasOwnCamera);
    void OnGameplaySceneClosed();
    void OnGamePlayEndByPlayer();
    void UpdateUIForForPlayerState(bool blocked);

    // The skip button; a show is delayed by seconds of game time and is not
    // cancelled by a later hide.
    void ShowSkipButton(float delay);
    void ShowSkipWithDelay();
    void HideSkipButton();
    void OnSkipIntro();

    // The interaction label and button
    void SetInteractableText(const std::string& txt);
    void EmptyInteractableName();
    void EnableInteractButton(const std::string& txt);
    void SetInteractableSprite(const std::string& sprite);
    void DisableInteractButton();
    // The loading ring: it fills over six seconds of game time, then the
    // player's timed action completes, unless it is stopped first.
    void StartLoadingAction();
    void StopLoadingAction();
    void ActionLoaded();

    // Weapons
    void OnShowShootButton();
    void OnHideShootButton();
    void OnShowRechargeVideoButton();
    void OnHideRechargeVideoButton();
    void UpdateMunicionLabel(int amount);
    void SetGunButtonSprite();
    void SetSlingShotButtonSprite();
    void CheckMunicion();

    // The carried item, hiding, crawling, the car
    void OnTakeItem();
    void OnDropItem();
    void OnDisableItemAfterUse();
    void OnEnterHidingPlace();
    void OnLeaveHidingPlace();
    void UpdateHideUI();
    void UpdateStandupSprite();
    void UpdateCarUI();

    // The radar and the hints alert
    void OnEnableRadar(const std::string& n);
    void OnDisableRadar();
    void OnUpdateRadar(float distance);
    void OnUpdateHintsAlert(bool hasAlert);

    // The map selection window. A pick goes to the window; when it takes it
    // for the journey the radar goes off and the HUD and any message are
    // hidden.
    void OnShowMapSelectionUI();
    void OnCloseMapSelectionUI();
    void OnSelectMap(const engine::Ref<engine::Object>& item);

    // The settings
    void OnUpdateInterface();
    void UpdateJoystickSize();

    // The distance as the radar shows it: one decimal and "m" (12.3m).
    static std::string formatRadarDistance(float distance);

    // The authored elements
    engine::Ref<engine::Text> interactableTxt;
    engine::Ref<engine::Text> interactButtonText;
    engine::Ref<engine::Text> municionText;
    engine::Ref<engine::Object> gameUIContent;
    engine::Ref<engine::Object> pauseButton;
    engine::Ref<engine::Object> interactButton;
    engine::Ref<engine::Object> completeInteractButton;
    engine::Ref<engine::Object> tirolinaButton;
    engine::Ref<engine::Object> hideButton;
    engine::Ref<engine::Object> dropButton;
    engine::Ref<engine::Object> crawlButton;
    engine::Ref<engine::Object> skipIntroButton;
    engine::Ref<engine::Object> leaveCarButton;
    engine::Ref<engine::Object> shootButton;
    engine::Ref<engine::Object> joystick;
    engine::Ref<engine::Object> hintsButton;
    engine::Ref<engine::Object> rechargeWeaponVideoButton;
    engine::Ref<engine::Object> radarUI;
    engine::Ref<engine::Text> radarName;
    engine::Ref<engine::Text> radarDistanceText;
    engine::Ref<engine::Object> alertIcon;
    engine::Ref<engine::Object> mapSelectionWindow;
    engine::Ref<engine::Object> gameoverWindow;
    engine::Ref<engine::Object> sequelBanner;
    std::string standupSprite;
    std::string no_standupSprite;
    std::string hideSprite;
    std::string unhideSprite;
    engine::Ref<engine::Image> actionLoader;
    std::string shootGunSprite;
    std::string shootSlingshotSprite;
    engine::Ref<engine::CanvasGroup> interfaceGroup;

    bool loadingInteraction = false;
    // The joystick's authored size, taken when the HUD wakes.
    engine::Vector2 defaultJoystickSize{0.0f};
    bool cutSceneEnabled = false;

    // Told each request as it is made (a view that shows nothing when none
    // is bound).
    std::shared_ptr<GameUIView> view;

private:
    engine::Routine LoadingAction();
    // The picture a button shows: its glyph (the child "Icon") when it has
    // one, else its own image.
    static engine::Image* buttonImage(const engine::Ref<engine::Object>& button);
    static void setButtonSprite(const engine::Ref<engine::Object>& button, const std::string& sprite);
    // The carried item shown again, its drop button with it, and the
    // weapon's check.
    void showCarriedItem();
    static void setCarriedItemShown(bool shown);
    static void setPlayerCameraShown(bool shown);
    static void setText(const engine::Ref<engine::Text>& text, const std::string& value);
    static void disableHintsRadar();
    // The map selection window, or a warning that there is none.
    SelectMapWindowController* mapWindow() const;
};

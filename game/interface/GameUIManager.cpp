/*
 * Turns calls from the game into changes of the authored HUD elements, through setShown, setText
 * and setButtonSprite, which skip empty references; many requests are passed to the bound view
 * first. Facts about the player, hiding and settings are read from GamePorts at each call, and a
 * missing port means a default or no change. awake must run before the other methods, since it
 * makes sure of the view they use unchecked. The loading ring spans frames: StartLoadingAction
 * starts a routine that ends in ActionLoaded or is cut off by StopLoadingAction.
 */
#include "game/interface/GameUIManager.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/HintsWindowController.h"
#include "game/interface/Joystick.h"
#include "game/interface/MessagesManager.h"
#include "game/interface/SelectMapWindowController.h"
#include "game/shared/GamePorts.h"
#include "game/shared/TutorialPort.h"

namespace {

// The seconds of game time the loading ring takes to fill.
constexpr double kLoadingSeconds = 6.0;
// The fog of a cutscene, from its start to its end, in metres.
constexpr float kCutsceneFogStart = 13.0f;
constexpr float kCutsceneFogEnd = 18.0f;
// One name registers, starts and stops the routine, so the three uses cannot drift apart.
constexpr const char* kLoadingRoutine = "LoadingAction";
// Must match the name describe registers for ShowSkipWithDelay, because ShowSkipButton invokes it
// by this string.
constexpr const char* kSkipMethod = "ShowSkipWithDelay";
constexpr const char* kButtonGlyph = "Icon";

void updateFog(bool forCutScene)
{
    if (GameplayPort* gameplay = GamePorts::current().gameplay.get()) {
        gameplay->UpdateFog(forCutScene, kCutsceneFogStart, kCutsceneFogEnd);
    }
}

} // namespace

engine::StaticInstance<GameUIManager> GameUIManager::instance{engine::InstancePolicy::FirstWins};

void GameUIManager::describe(engine::TypeBuilder<GameUIManager>& type)
{
    // The strings are the names by which members are found from outside, so renaming a C++ member
    // must leave its string as it is.
    type.field("interactableTxt", &GameUIManager::interactableTxt)
        .field("interactButtonText", &GameUIManager::interactButtonText)
        .field("municionText", &GameUIManager::municionText)
        .field("gameUIContent", &GameUIManager::gameUIContent)
        .field("pauseButton", &GameUIManager::pauseButton)
        .field("interactButton", &GameUIManager::interactButton)
        .field("completeInteractButton", &GameUIManager::completeInteractButton)
        .field("tirolinaButton", &GameUIManager::tirolinaButton)
        .field("hideButton", &GameUIManager::hideButton)
        .field("dropButton", &GameUIManager::dropButton)
        .field("crawlButton", &GameUIManager::crawlButton)
        .field("skipIntroButton", &GameUIManager::skipIntroButton)
        .field("leaveCarButton", &GameUIManager::leaveCarButton)
        .field("shootButton", &GameUIManager::shootButton)
        .field("joystick", &GameUIManager::joystick)
        .field("hintsButton", &GameUIManager::hintsButton)
        .field("rechargeWeaponVideoButton", &GameUIManager::rechargeWeaponVideoButton)
        .field("radarUI", &GameUIManager::radarUI)
        .field("radarName", &GameUIManager::radarName)
        .field("radarDistanceText", &GameUIManager::radarDistanceText)
        .field("alertIcon", &GameUIManager::alertIcon)
        .field("mapSelectionWindow", &GameUIManager::mapSelectionWindow)
        .field("gameoverWindow", &GameUIManager::gameoverWindow)
        .field("sequelBanner", &GameUIManager::sequelBanner)
        .field("standupSprite", &GameUIManager::standupSprite)
        .field("no_standupSprite", &GameUIManager::no_standupSprite)
        .field("hideSprite", &GameUIManager::hideSprite)
        .field("unhideSprite", &GameUIManager::unhideSprite)
        .field("actionLoader", &GameUIManager::actionLoader)
        .field("shootGunSprite", &GameUIManager::shootGunSprite)
        .field("shootSlingshotSprite", &GameUIManager::shootSlingshotSprite)
        .field("interfaceGroup", &GameUIManager::interfaceGroup)
        .method("Initialize", &GameUIManager::Initialize)
        .method("ShowGameUI", &GameUIManager::ShowGameUI)
        .method("HideGameUI", &GameUIManager::HideGameUI)
        .method("OnStartInGameCutScene", &GameUIManager::OnStartInGameCutScene)
        .method("OnExitCinematic", &GameUIManager::OnExitCinematic)
        .method("ShowSkipWithDelay", &GameUIManager::ShowSkipWithDelay)
        .method("HideSkipButton", &GameUIManager::HideSkipButton)
        .method("UpdateCarUI", &GameUIManager::UpdateCarUI)
        .method("UpdateStandupSprite", &GameUIManager::UpdateStandupSprite)
        .routine(kLoadingRoutine, &GameUIManager::LoadingAction)
        .injectOptional(&GameUIManager::view);
}

void GameUIManager::awake()
{
    // The injection is optional; a default view here lets the other methods call it without a null
    // check.
    if (!view) {
        view = std::make_shared<GameUIView>();
    }
    // Read once, before any scaling, so that UpdateJoystickSize has a fixed base to multiply.
    if (joystick) {
        if (const auto rect = joystick->getComponent<engine::RectTransform>()) {
            defaultJoystickSize = rect->sizeDelta();
        }
    }
    // Only the HUD that wins the claim asks to be kept, and only when its object has no parent.
    if (instance.claim(*this) && !object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void GameUIManager::onDestroy()
{
    instance.release(*this);
}

bool GameUIManager::isShown(const engine::Ref<engine::Object>& element)
{
    return element && element->activeSelf();
}

void GameUIManager::setShown(const engine::Ref<engine::Object>& element, bool shown)
{
    if (element) {
        element->setActive(shown);
    }
}

// ------------------------------------------------------ whole HUD, cutscenes

void GameUIManager::Initialize()
{
    view->Initialize();
    setShown(dropButton, false);
    setShown(hideButton, false);
    setShown(shootButton, false);
    setShown(rechargeWeaponVideoButton, false);
    setShown(crawlButton, true);
    setShown(leaveCarButton, false);
    setShown(joystick, true);
    if (Joystick::instance) {
        Joystick::instance->Reset();
    }
    setShown(alertIcon, false);
    HideSkipButton();
    // The content goes on last, once the single elements have their starting states.
    ShowGameUI();
}

void GameUIManager::ShowGameUI()
{
    view->ShowGameUI();
    setShown(gameUIContent, true);
}

void GameUIManager::HideGameUI()
{
    view->HideGameUI();
    setShown(gameUIContent, false);
}

void GameUIManager::OnEnterCutscene(bool ownCamera)
{
    HideGameUI();
    updateFog(true);
    // The player's camera goes off only when the cutscene brings its own. OnExitCinematic needs
    // the same flag, or the camera would stay off after the cutscene.
    if (ownCamera) {
        setPlayerCameraShown(false);
    }
    setCarriedItemShown(false);
    if (MessagesManager::instance) {
        MessagesManager::instance->ForceHideMessage();
    }
}

void GameUIManager::OnStartInGameCutScene(bool cutSceneHasOwnCamera)
{
    // Set here and not in OnEnterCutscene, so a direct call to that method hides the HUD without
    // marking a cutscene as running.
    cutSceneEnabled = true;
    OnEnterCutscene(cutSceneHasOwnCamera);
}

void GameUIManager::OnExitCinematic(bool cutSceneHasOwnCamera)
{
    cutSceneEnabled = false;
    ShowGameUI();
    updateFog(false);
    if (cutSceneHasOwnCamera) {
        setPlayerCameraShown(true);
    }
    setCarriedItemShown(true);
}

void GameUIManager::OnGameplaySceneClosed()
{
    view->OnGameplaySceneClosed();
    disableHintsRadar();
    HideGameUI();
    // Hiding the content does not change these buttons' own flags. They are switched off as well,
    // because the HUD may live on into the next scene, where ShowGameUI would bring them back.
    setShown(dropButton, false);
    setShown(hideButton, false);
}

void GameUIManager::OnGamePlayEndByPlayer()
{
    view->OnGamePlayEndByPlayer();
    disableHintsRadar();
    HideGameUI();
    setShown(skipIntroButton, false);
}

void GameUIManager::UpdateUIForForPlayerState(bool blocked)
{
    setShown(joystick, !blocked);
    setShown(crawlButton, !blocked);
}

// -------------------------------------------------------------- skip button

void GameUIManager::ShowSkipButton(float delay)
{
    invoke(kSkipMethod, delay);
}

void GameUIManager::ShowSkipWithDelay()
{
    // Asked when the delay has run out, not when the show was requested, so a game completed
    // meanwhile keeps the button hidden. Without a game state port the button is shown.
    const GameStatePort* game = GamePorts::current().gameState.get();
    if (!(game && game->gameCompletedNow())) {
        setShown(skipIntroButton, true);
    }
}

void GameUIManager::HideSkipButton()
{
    view->HideSkipButton();
    setShown(skipIntroButton, false);
}

void GameUIManager::OnSkipIntro()
{
    engine::Log::info("On Skip intro, hide button", object().name());
    HideSkipButton();
}

// --------------------------------------------------- interaction and ring

void GameUIManager::SetInteractableText(const std::string& txt)
{
    view->SetInteractableText(txt);
    setText(interactableTxt, txt);
}

void GameUIManager::EmptyInteractableName()
{
    // StartLoadingAction uses this too, so the label is blank when the ring starts to fill.
    setText(interactableTxt, "");
}

void GameUIManager::EnableInteractButton(const std::string& txt)
{
    view->EnableInteractButton(txt);
    setShown(interactButton, true);
    setText(interactButtonText, txt);
}

void GameUIManager::SetInteractableSprite(const std::string& sprite)
{
    view->SetInteractableSprite(sprite);
    setButtonSprite(interactButton, sprite);
}

void GameUIManager::DisableInteractButton()
{
    view->DisableInteractButton();
    setShown(interactButton, false);
    // EnableInteractButton does not touch this button, but disabling the interaction hides both.
    setShown(completeInteractButton, false);
}

void GameUIManager::StartLoadingAction()
{
    // A repeated request while the ring is filling is ignored, so it does not start again from
    // zero.
    if (loadingInteraction) {
        return;
    }
    if (actionLoader) {
        actionLoader->object().setActive(true);
    }
    EmptyInteractableName();
    loadingInteraction = true;
    startRoutine(kLoadingRoutine);
}

engine::Routine GameUIManager::LoadingAction()
{
    double timer = 0.0;
    if (actionLoader) {
        actionLoader->setFillAmount(0.0f);
    }
    for (;;) {
        // The fill is the share of the six seconds that has passed: 1.5 seconds give 1.5 / 6 =
        // 0.25. The end is tested before drawing, so the ring is never given a fill of 1 or more.
        const double ratio = timer / kLoadingSeconds;
        if (ratio >= 1.0) {
            ActionLoaded();
            co_return;
        }
        if (actionLoader) {
            actionLoader->setFillAmount(static_cast<float>(ratio));
        }
        co_await engine::wait::nextFrame();
        // Added after the wait, so the time passed is that of the frame just begun and the first
        // pass draws an empty ring.
        timer += engine::Runtime::current()->time().delta();
    }
}

void GameUIManager::StopLoadingAction()
{
    view->StopLoadingAction();
    if (actionLoader) {
        actionLoader->object().setActive(false);
    }
    loadingInteraction = false;
    // Stops the routine before it reaches ActionLoaded, so the interaction port is not told and
    // the timed action stays undone.
    stopRoutine(kLoadingRoutine);
}

void GameUIManager::ActionLoaded()
{
    if (actionLoader) {
        actionLoader->object().setActive(false);
    }
    // Cleared before the port is told, so that a StartLoadingAction made from within that call is
    // not turned away as a repeat.
    loadingInteraction = false;
    if (InteractionPort* interaction = GamePorts::current().interaction.get()) {
        interaction->OnActionLoaded();
    }
}

// ------------------------------------------------------------------ weapons

void GameUIManager::OnShowShootButton()
{
    setShown(shootButton, true);
}

void GameUIManager::OnHideShootButton()
{
    setShown(shootButton, false);
}

void GameUIManager::OnShowRechargeVideoButton()
{
    setShown(rechargeWeaponVideoButton, true);
}

void GameUIManager::OnHideRechargeVideoButton()
{
    setShown(rechargeWeaponVideoButton, false);
}

void GameUIManager::UpdateMunicionLabel(int amount)
{
    setText(municionText, std::to_string(amount));
}

void GameUIManager::SetGunButtonSprite()
{
    setButtonSprite(shootButton, shootGunSprite);
}

void GameUIManager::SetSlingShotButtonSprite()
{
    setButtonSprite(shootButton, shootSlingshotSprite);
}

void GameUIManager::CheckMunicion()
{
    view->CheckMunicion();
    const PlayerPort* player = GamePorts::current().player.get();
    // Returns without hiding anything: with no player or empty hands the drop button keeps its
    // state, and OnDropItem or OnDisableItemAfterUse is what switches it off.
    if (!player || player->carriedItemNow() == PuzleItemName::NONE) {
        return;
    }
    showCarriedItem();
}

void GameUIManager::showCarriedItem()
{
    setShown(dropButton, true);
    setCarriedItemShown(true);
    // The slingshot and the ball gun put their ammunition on the HUD here
    // once they exist; every other item has none.
}

// ------------------------------------------- carried item, hiding, the car

void GameUIManager::OnTakeItem()
{
    view->OnTakeItem();
    setShown(dropButton, true);
}

void GameUIManager::OnDropItem()
{
    view->OnDropItem();
    setShown(dropButton, false);
}

void GameUIManager::OnDisableItemAfterUse()
{
    view->OnDisableItemAfterUse();
    setShown(dropButton, false);
}

void GameUIManager::OnEnterHidingPlace()
{
    view->OnEnterHidingPlace();
    setShown(hideButton, true);
    endTutorialStepIfCurrent(TutorialStepName::ON_REACH_FLOOR);
}

void GameUIManager::OnLeaveHidingPlace()
{
    view->OnLeaveHidingPlace();
    setShown(hideButton, false);
}

void GameUIManager::UpdateHideUI()
{
    view->UpdateHideUI();
    const HidingPort* hiding = GamePorts::current().hiding.get();
    if (hiding && hiding->isHiddenNow()) {
        // The hide button is missing from the list below because it stays as the way out, now with
        // the other picture.
        setButtonSprite(hideButton, unhideSprite);
        for (const engine::Ref<engine::Object>& element :
             {joystick, dropButton, crawlButton, shootButton, rechargeWeaponVideoButton}) {
            setShown(element, false);
        }
        return;
    }
    setButtonSprite(hideButton, hideSprite);
    // The joystick and crawl button come back at once, while CheckMunicion brings the drop button
    // back only if an item is carried. The shoot and recharge buttons wait for their own show
    // calls.
    setShown(joystick, true);
    setShown(crawlButton, true);
    CheckMunicion();
}

void GameUIManager::UpdateStandupSprite()
{
    view->UpdateStandupSprite();
    const PlayerPort* player = GamePorts::current().player.get();
    // The condition groups as (no player, or standing) ? standupSprite : no_standupSprite, so a
    // missing player counts as standing.
    setButtonSprite(crawlButton, !player || player->isStandingNow() ? standupSprite : no_standupSprite);
}

void GameUIManager::UpdateCarUI()
{
    const PlayerPort* player = GamePorts::current().player.get();
    if (player && player->isOnCarNow()) {
        // The joystick is not in this list, so it keeps its state in the car.
        for (const engine::Ref<engine::Object>& element :
             {hideButton, dropButton, crawlButton, shootButton, rechargeWeaponVideoButton}) {
            setShown(element, false);
        }
        setShown(leaveCarButton, true);
        setCarriedItemShown(false);
        return;
    }
    // Reached on foot and also when there is no player port. The hide button is not restored here;
    // OnEnterHidingPlace shows it.
    setShown(leaveCarButton, false);
    setShown(crawlButton, true);
    if (player && player->carriedItemNow() != PuzleItemName::NONE) {
        showCarriedItem();
    }
}

// ---------------------------------------------------- radar, hints alert

void GameUIManager::OnEnableRadar(const std::string& n)
{
    setText(radarName, n);
    setShown(radarUI, true);
}

void GameUIManager::OnDisableRadar()
{
    setShown(radarUI, false);
}

void GameUIManager::OnUpdateRadar(float distance)
{
    setText(radarDistanceText, formatRadarDistance(distance));
}

std::string GameUIManager::formatRadarDistance(float distance)
{
    return engine::formatFixed(distance, 1) + "m";
}

void GameUIManager::OnUpdateHintsAlert(bool hasAlert)
{
    if (alertIcon) {
        // Restarted on every update, whether the alert is set or cleared, and before the icon is
        // switched.
        engine::Runtime::current()->service<engine::TweenManager>().restartAll(*alertIcon);
    }
    setShown(alertIcon, hasAlert);
}

// --------------------------------------------------------------- map window

void GameUIManager::OnShowMapSelectionUI()
{
    // The view is told even when there is no map window; mapWindow then logs the warning and
    // nothing opens.
    view->OnShowMapSelectionUI();
    if (SelectMapWindowController* window = mapWindow()) {
        window->ShowWindow();
    }
}

void GameUIManager::OnCloseMapSelectionUI()
{
    view->OnCloseMapSelectionUI();
    if (SelectMapWindowController* window = mapWindow()) {
        window->CloseWindow();
    }
}

void GameUIManager::OnSelectMap(const engine::Ref<engine::Object>& item)
{
    SelectMapWindowController* window = mapWindow();
    // A pick the window does not take changes nothing, so here the view is told only after the
    // window has accepted it, unlike in the show and close calls.
    if (!window || !window->ClickedMapItem(item)) {
        return;
    }
    view->OnSelectMap();
    disableHintsRadar();
    HideGameUI();
    if (MessagesManager::instance) {
        MessagesManager::instance->ForceHideMessage();
    }
}

SelectMapWindowController* GameUIManager::mapWindow() const
{
    // Comes from the window's own shared instance, not from the mapSelectionWindow field. The
    // result can be null, so each caller checks it.
    SelectMapWindowController* window = SelectMapWindowController::instance.get();
    if (!window) {
        engine::Log::warning("no map selection window", object().name());
    }
    return window;
}

// ----------------------------------------------------------------- settings

void GameUIManager::OnUpdateInterface()
{
    view->OnUpdateInterface();
    const GameStatePort* game = GamePorts::current().gameState.get();
    // Transparency is turned into opacity: 0.3 gives an alpha of 0.7, and without a game state
    // port the interface is fully opaque.
    const float alpha = 1.0f - (game ? game->interfaceTransparencyNow() : 0.0f);
    if (interfaceGroup) {
        interfaceGroup->setAlpha(alpha);
    }
    // The hints button takes the same alpha through its own canvas group, if it has one.
    if (hintsButton) {
        if (const auto group = hintsButton->getComponent<engine::CanvasGroup>()) {
            group->setAlpha(alpha);
        }
    }
}

void GameUIManager::UpdateJoystickSize()
{
    view->UpdateJoystickSize();
    const GameStatePort* game = GamePorts::current().gameState.get();
    if (!joystick || !game) {
        return;
    }
    if (const auto rect = joystick->getComponent<engine::RectTransform>()) {
        // Scales the size saved in awake, not the current one, so repeated changes do not add up.
        // With a saved width of 200, a factor of 1.5 gives 300 and a later 0.5 gives 100, not 150.
        rect->setSizeDelta(defaultJoystickSize * game->joystickSizeNow());
    }
}

// ------------------------------------------------------------------ helpers

engine::Image* GameUIManager::buttonImage(const engine::Ref<engine::Object>& button)
{
    if (!button) {
        return nullptr;
    }
    // A child of this name without an Image is passed over, and the button's own image is used
    // instead.
    if (const engine::Ref<engine::Object> glyph = button->findChild(kButtonGlyph)) {
        if (const auto image = glyph->getComponent<engine::Image>()) {
            return image.get();
        }
    }
    // May be null, and the caller does not own it; setButtonSprite checks it and uses it at once.
    return button->getComponent<engine::Image>().get();
}

void GameUIManager::setButtonSprite(const engine::Ref<engine::Object>& button, const std::string& sprite)
{
    if (engine::Image* image = buttonImage(button)) {
        image->setSprite(sprite);
    }
}

void GameUIManager::setCarriedItemShown(bool shown)
{
    // The port is asked on every call, so the change reaches whatever item is carried at that
    // moment.
    if (const PlayerPort* player = GamePorts::current().player.get()) {
        setShown(player->carriedItemObjectNow(), shown);
    }
}

void GameUIManager::setPlayerCameraShown(bool shown)
{
    if (const PlayerPort* player = GamePorts::current().player.get()) {
        setShown(player->mainCameraNow(), shown);
    }
}

void GameUIManager::setText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (text) {
        text->setText(value);
    }
}

void GameUIManager::disableHintsRadar()
{
    // Goes through the hints window instead of this class's own OnDisableRadar, which does no more
    // than hide the radar strip.
    if (HintsWindowController::instance) {
        HintsWindowController::instance->OnDisableRadar();
    }
}

// The gameplay controller's part in a level being played: the HUD's
// buttons, the rewarded completions, hiding, the puzzle hooks the items
// report to, and the animation actions.

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/AppRating.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/HintsWindowController.h"
#include "game/interface/MessagesManager.h"
#include "game/world/puzzles/PuzlesManager.h"

namespace {

std::string upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The advert label of a carried weapon: the upper-case forms of
// "Tirachinas" and "PistolaBolas"; empty for anything else.
std::string weaponLabel(PuzleItemName carried)
{
    switch (carried) {
    case PuzleItemName::TIRACHINAS:
        return upperCase("Tirachinas");
    case PuzleItemName::PISTOLA_BOLAS:
        return upperCase("PistolaBolas");
    default:
        return {};
    }
}

bool isWeapon(PuzleItemName item)
{
    return item == PuzleItemName::TIRACHINAS || item == PuzleItemName::PISTOLA_BOLAS;
}

} // namespace

bool GamePlayController::tutorialAt(TutorialStepName step)
{
    if (!GameManager::instance || !GameManager::instance->tutorialEnabled) {
        return false;
    }
    const GameplayTutorialPort* tutorial = GameplayPorts::current().tutorial.get();
    return tutorial && tutorial->currentStep() == step;
}

// ------------------------------------------------------------------ buttons

GameplayPlayerPort* GamePlayController::playerPort(const char* forWhat) const
{
    GameplayPlayerPort* player = GameplayPorts::current().player.get();
    if (!player) {
        engine::Log::warning(std::string("no player to ") + forWhat, object().name());
    }
    return player;
}

void GamePlayController::OnClickInteract()
{
    GameplayPlayerPort* player = playerPort("interact");
    if (player && player->hasInteraction()) {
        player->Interact();
    }
}

void GamePlayController::OnPressInteract()
{
    GameplayPlayerPort* player = playerPort("interact");
    if (player && player->hasInteraction()) {
        player->InteractOnPress();
    }
}

void GamePlayController::OnClickCrawl()
{
    if (GameplayPlayerPort* player = playerPort("crouch")) {
        player->SwitchStandUp();
        if (GameUIManager::instance) {
            GameUIManager::instance->UpdateStandupSprite();
        }
    }
}

void GamePlayController::OnClickDrop()
{
    if (GameplayPlayerPort* player = playerPort("drop the carried item")) {
        player->DropItem();
    }
}

void GamePlayController::ShootTirachinas()
{
    if (GameplayPlayerPort* player = playerPort("shoot")) {
        player->Shoot();
    }
}

void GamePlayController::OnClickLeaveTirolina()
{
    if (GameplayZipLinePort* zipLine = GameplayPorts::current().zipLine.get()) {
        zipLine->LeaveTirolina();
    } else {
        engine::Log::warning("no zip line to leave", object().name());
    }
}

void GamePlayController::OnClickHide()
{
    GameplayHidingPort* hiding = GameplayPorts::current().hiding.get();
    if (!hiding) {
        engine::Log::warning("no hiding place to hide in", object().name());
        return;
    }
    const GameplayEnemyPort* enemy = GameplayPorts::current().enemy.get();
    const bool enemyAttacking = enemy && enemy->isAttacking();
    if (hiding->isHidden() || enemyAttacking) {
        // While the enemy attacks the button only ever brings the player out.
        if (hiding->hasHidingPlace() && hiding->hiddenInPlace()) {
            if (tutorialAt(TutorialStepName::UNHIDE)) {
                GameplayPorts::current().tutorial.get()->OnEndStep(TutorialStepName::UNHIDE);
            }
            hiding->LeavePlace();
        }
    } else if (hiding->hasHidingPlace()) {
        hiding->HideInPlace();
        if (tutorialAt(TutorialStepName::HIDE)) {
            startLevelRoutine("PlayFallMapAnimationRoutine");
        }
    }
}

void GamePlayController::OnPlayerHide()
{
    if (GameUIManager::instance) {
        GameUIManager::instance->UpdateHideUI();
    }
}

void GamePlayController::OnPlayerUnHide()
{
    if (GameUIManager::instance) {
        GameUIManager::instance->UpdateHideUI();
    }
}

void GamePlayController::startLevelRoutine(const std::string& name)
{
    if (type().routines.contains(name)) {
        startRoutine(name);
    } else {
        engine::Log::warning("this level has no routine " + name, object().name());
    }
}

// ---------------------------------------------------- rewarded completions

void GamePlayController::OnClickCompleteInteract()
{
    if (!adsRVDisplayer->CanDisplayAd("COMPLETE_INTERACTION", false)) {
        return;
    }
    const GameplayPlayerPort* player = GameplayPorts::current().player.get();
    engine::Ref<engine::Component> item;
    std::string label;
    if (player && player->hasInteraction()) {
        item = player->currentInteractionItem();
        label = upperCase(player->currentInteractionName());
    }
    startRoutine(CompleteInteractWithVideo(item, label));
}

engine::Routine GamePlayController::CompleteInteractWithVideo(engine::Ref<engine::Component> item,
                                                              std::string info)
{
    engine::Task<bool> watched = WatchRewarded("COMPLETE_INTERACTION", info);
    co_await engine::wait::task(watched);
    if (!watched.succeeded() || !watched.result()) {
        co_return;
    }
    // Only the item the advert was asked for, while the player still has
    // it in front of him.
    GameplayPlayerPort* player = GameplayPorts::current().player.get();
    if (!item || !player || !player->hasInteraction() || player->currentInteractionItem() != item) {
        engine::Log::info("the item to complete is no longer at hand; nothing completed", object().name());
        co_return;
    }
    player->CompleteInteract();
}

void GamePlayController::OnClickRechargeWeapon()
{
    if (!adsRVDisplayer->CanDisplayAd("RECHARGE_WEAPON", false)) {
        return;
    }
    const GameplayPlayerPort* player = GameplayPorts::current().player.get();
    const PuzleItemName carried = player ? player->carriedItemName() : PuzleItemName::NONE;
    startRoutine(RechargeWeaponWithVideo(weaponLabel(carried)));
}

engine::Routine GamePlayController::RechargeWeaponWithVideo(std::string info)
{
    engine::Task<bool> watched = WatchRewarded("RECHARGE_WEAPON", info);
    co_await engine::wait::task(watched);
    if (!watched.succeeded() || !watched.result()) {
        co_return;
    }
    const GameplayPlayerPort* player = GameplayPorts::current().player.get();
    const PuzleItemName carried = player ? player->carriedItemName() : PuzleItemName::NONE;
    if (!isWeapon(carried)) {
        engine::Log::info("no weapon in the hand to recharge", object().name());
        co_return;
    }
    if (GameplayWeaponsPort* weapons = GameplayPorts::current().weapons.get()) {
        weapons->OnRechargeWithVideo(carried);
    } else {
        engine::Log::warning("no weapons to recharge", object().name());
    }
}

void GamePlayController::OnClickRechargeArcade()
{
    if (!adsRVDisplayer->CanDisplayAd("CHARGE_ARCADE_MACHINE", false)) {
        return;
    }
    startRoutine(RechargeArcadeWithVideo());
}

engine::Routine GamePlayController::RechargeArcadeWithVideo()
{
    engine::Task<bool> watched = adsRVDisplayer->DisplayAd("CHARGE_ARCADE_MACHINE", false);
    co_await engine::wait::task(watched);
    if (!watched.succeeded() || !watched.result()) {
        co_return;
    }
    if (GameplayArcadePort* arcade = GameplayPorts::current().arcade.get()) {
        arcade->OnWatchVideoForLifes();
    } else {
        engine::Log::warning("no arcade game to give lives to", object().name());
    }
}

engine::Task<bool> GamePlayController::WatchRewarded(const std::string& placementName,
                                                     const std::string& info)
{
    AdCachePlacementInfo placement;
    placement.placementName = placementName;
    placement.info = info;
    return adsRVDisplayer->DisplayAd(placement, false);
}

// ------------------------------------------------------------ puzzle hooks

void GamePlayController::OnUsePuzleItem(PuzleName puzleName, bool completedNow)
{
    if (logEnabled) {
        engine::Log::info("On use item in puzle " + engine::enumName(puzleName), object().name());
    }
    if (!completedNow) {
        return;
    }
    if (GameplayPlayerPort* player = playerPort("use up the carried item")) {
        player->OnUseCurrentItem();
    }
    completePuzle(puzleName);
}

void GamePlayController::OnUsePuzleItem(PuzleItemName puzleItemName)
{
    if (logEnabled) {
        engine::Log::info("On use item " + engine::enumName(puzleItemName), object().name());
    }
    if (puzleItemName == PuzleItemName::LLAVE_PUERTA_EMERGENCIA) {
        OnUsePuzleItem(PuzleName::CONSEGUIR_LLAVE_EMERGENCIA, true);
    }
}

void GamePlayController::OnMakePuzleAction(PuzleName puzleName, bool completedNow)
{
    if (logEnabled) {
        engine::Log::info("On make puzle action " + engine::enumName(puzleName), object().name());
    }
    if (puzleName == PuzleName::READ_MAP && completedNow) {
        const GameplayPlayerPort* player = GameplayPorts::current().player.get();
        if (player && player->knowFollowedByEnemie()) {
            // Not while the enemy follows: the map stays unread.
            if (MessagesManager::instance) {
                MessagesManager::instance->ShowLocalizedMessage("message_rodnear", 8.0f);
            }
            return;
        }
        if (AppRating::instance) {
            AppRating::instance->RateAndReview();
        }
        OnShowMapSelection();
    }
    completePuzle(puzleName);
}

void GamePlayController::OnCompletePuzlesOnStart()
{
    if (!PuzlesManager::instance) {
        engine::Log::warning("no puzzle registry to restore the level from", object().name());
        return;
    }
    const GameScene level = currentGameScene(world());
    std::vector<PuzleName> solved;
    for (const GamePuzle& puzle : PuzlesManager::instance->puzles) {
        if (puzle.scene == level && puzle.completed) {
            solved.push_back(puzle.puzleName);
        }
    }
    for (PuzleName name : solved) {
        OnUsePuzleItem(name, false);
        OnMakePuzleAction(name, false);
    }
}

void GamePlayController::OnTakePuzleItem(PuzleItemBehaviour& item)
{
    const GameplayItemsPort* registry = GameplayPorts::current().items.get();
    if (!registry) {
        engine::Log::warning("no items registry to name the item taken", object().name());
        return;
    }
    if (HintsWindowController::instance) {
        HintsWindowController::instance->OnTakePuzleItem(registry->itemNameOf(item));
    }
}

void GamePlayController::OnDropPuzleItem(PuzleItemBehaviour& item)
{
    if (GameUIManager::instance) {
        GameUIManager::instance->OnDropItem();
    }
    const GameplayItemsPort* registry = GameplayPorts::current().items.get();
    if (HintsWindowController::instance && registry) {
        HintsWindowController::instance->OnDropItem(registry->itemNameOf(item));
    }
}

void GamePlayController::OnShowMapSelection()
{
    if (GameplayPlayerPort* player = playerPort("hold still at the map")) {
        player->setCanMove(false);
        player->setCanLook(false);
    }
    if (GameUIManager::instance) {
        GameUIManager::instance->OnShowMapSelectionUI();
    }
}

void GamePlayController::completePuzle(PuzleName puzleName)
{
    if (PuzlesManager::instance) {
        PuzlesManager::instance->OnCompletePuzle(puzleName);
    } else {
        engine::Log::warning("no puzzle registry to complete " + engine::enumName(puzleName),
                             object().name());
    }
}

// ------------------------------------------------------- animation actions

void GamePlayController::OnDoAnimationAction(GameplayAnimationAction& anim, const AnimationActionData& data)
{
    auto* action = dynamic_cast<engine::Component*>(&anim);
    if (!action) {
        engine::Log::warning("an animation action that is no component", object().name());
        return;
    }
    if (!data.startPoint || !data.endPoint) {
        engine::Log::warning("an animation action without its start or end point", action->object().name());
    }
    startRoutine(DoAnimationAction(engine::Ref<engine::Component>{*action}, data));
}

namespace {

void holdPlayerStill(bool still)
{
    if (GameplayPlayerPort* player = GameplayPorts::current().player.get()) {
        player->setCanMove(!still);
        player->setMoverEnabled(!still);
        player->setCanLook(!still);
    }
    if (GameUIManager* ui = GameUIManager::instance.get()) {
        ui->cutSceneEnabled = still;
        if (still) {
            ui->HideGameUI();
        } else {
            ui->ShowGameUI();
        }
    }
}

} // namespace

engine::Routine GamePlayController::DoAnimationAction(engine::Ref<engine::Component> animationAction,
                                                      AnimationActionData data)
{
    if (auto* action = dynamic_cast<GameplayAnimationAction*>(animationAction.get())) {
        action->OnStartAnimation();
    }
    holdPlayerStill(true);
    const GameplayPlayerPort* player = GameplayPorts::current().player.get();
    engine::Ref<engine::Object> camera = player ? player->mainCamera() : engine::Ref<engine::Object>{};
    if (camera && data.startPoint) {
        engine::TweenManager& tweens = engine::Runtime::current()->service<engine::TweenManager>();
        const engine::Transform& start = data.startPoint->transform();
        tweens.rotate(camera->transform(), start.eulerAngles(), 0.25);
        engine::Tween move = tweens.move(camera->transform(), start.position(), 0.25);
        co_await engine::wait::tween(move);
    }
    // The authored clip between the two points plays here once animations
    // carry transform curves; the move goes straight to its end.
    if (data.endPoint) {
        if (GameplayPlayerPort* placed = GameplayPorts::current().player.get()) {
            placed->PlaceEyesAt(data.endPoint->transform().position());
        }
    }
    co_await engine::wait::nextFrame();
    holdPlayerStill(false);
    UpdateFog(false, 13.0f, 18.0f);
    if (auto* action = dynamic_cast<GameplayAnimationAction*>(animationAction.get())) {
        action->OnEndAnimation();
    }
}

// The gameplay controller's part in a level being played: the HUD's
// buttons, the rewarded completions, hiding, the puzzle hooks the items
// report to, and the animation actions.

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/CurrentGameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/AppRating.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/HintsWindowController.h"
#include "game/interface/MessagesManager.h"
#include "game/shared/TutorialPort.h"
#include "game/world/puzzles/PuzlesManager.h"

namespace {

// How long after it is asked the navigation mesh is rebuilt.
constexpr double kScanDelaySeconds = 3.0;

// Works on its own by-value copy and returns it, so the caller's string stays as it was. The
// advert labels below are made with it.
std::string upperCase(std::string text)
{
    // std::toupper is defined only for values that fit an unsigned char, so each character is
    // converted first; a plain negative char would be undefined behaviour. The conversion goes
    // byte by byte.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The advert label of a carried weapon: the upper-case forms of
// "Tirachinas" and "PistolaBolas"; empty for anything else.
std::string weaponLabel(PuzleItemName carried)
{
    // The default branch also takes NONE, which is what a missing player counts as in
    // OnClickRechargeWeapon, so an advert asked for with empty hands carries an empty label.
    switch (carried) {
    case PuzleItemName::TIRACHINAS:
        return upperCase("Tirachinas");
    case PuzleItemName::PISTOLA_BOLAS:
        return upperCase("PistolaBolas");
    default:
        return {};
    }
}

// Must name the same two items as weaponLabel: that one labels the advert before it plays, this
// one decides afterwards whether the hand still holds something to recharge.
bool isWeapon(PuzleItemName item)
{
    return item == PuzleItemName::TIRACHINAS || item == PuzleItemName::PISTOLA_BOLAS;
}

} // namespace

// ------------------------------------------------------------------ buttons

PlayerPort* GamePlayController::playerPort(const char* forWhat) const
{
    // The port is looked up on each call and not kept, so a player registered or removed between
    // two clicks is noticed. A missing one is logged, with forWhat ending the sentence, and comes
    // back as null for the caller to test.
    PlayerPort* player = GamePorts::current().player.get();
    if (!player) {
        engine::Log::warning(std::string("no player to ") + forWhat, object().name());
    }
    return player;
}

// Without a look port this does nothing and logs nothing, unlike playerPort.
void GamePlayController::allowLook(bool allowed)
{
    if (LookPort* look = GamePorts::current().look.get()) {
        look->SetCanLook(allowed);
    }
}

// Two gates in a row: there must be a player, whose absence is logged, and an interaction port
// with something to interact with right now. Nothing at hand is an ordinary case and gives null
// without a word in the log.
InteractionPort* GamePlayController::usableInteraction(const char* forWhat) const
{
    if (!playerPort(forWhat)) {
        return nullptr;
    }
    InteractionPort* interaction = GamePorts::current().interaction.get();
    return interaction && interaction->hasInteractionNow() ? interaction : nullptr;
}

void GamePlayController::OnClickInteract()
{
    if (InteractionPort* interaction = usableInteraction("interact")) {
        interaction->Interact();
    }
}

// Passes the same gate as OnClickInteract but reaches InteractOnPress, so the port can tell a
// button going down from a completed click.
void GamePlayController::OnPressInteract()
{
    if (InteractionPort* interaction = usableInteraction("interact")) {
        interaction->InteractOnPress();
    }
}

void GamePlayController::OnClickCrawl()
{
    if (PlayerPort* player = playerPort("crouch")) {
        player->SwitchStandUp();
        // The sprite is refreshed after the stance has been switched, because the call carries no
        // stance of its own.
        if (GameUIManager::instance) {
            GameUIManager::instance->UpdateStandupSprite();
        }
    }
}

void GamePlayController::OnClickDrop()
{
    if (PlayerPort* player = playerPort("drop the carried item")) {
        player->DropItem();
    }
}

void GamePlayController::ShootTirachinas()
{
    if (PlayerPort* player = playerPort("shoot")) {
        player->Shoot();
    }
}

void GamePlayController::OnClickLeaveTirolina()
{
    // The game has no zip line yet.
    engine::Log::warning("no zip line to leave", object().name());
}

// One button for both directions. A hidden player comes out, a player who is not hidden goes in
// when a hiding place is at hand. If the enemy attacks while the player stands in the open beside
// a hiding place, the first branch is taken, its inner test fails and nothing happens.
void GamePlayController::OnClickHide()
{
    HidingPort* hiding = GamePorts::current().hiding.get();
    if (!hiding) {
        engine::Log::warning("no hiding place to hide in", object().name());
        return;
    }
    // A level without an enemy counts as not attacking, so hiding stays possible there.
    const EnemyPort* enemy = GamePorts::current().enemy.get();
    const bool enemyAttacking = enemy && enemy->isAttackingNow();
    if (hiding->isHiddenNow() || enemyAttacking) {
        // While the enemy attacks the button only ever brings the player out.
        if (hiding->hasHidingPlaceNow() && hiding->isHiddenInPlaceNow()) {
            // The UNHIDE step is closed before the place is left, and just when the tutorial
            // stands at it; at other times the call leaves the tutorial alone.
            endTutorialStepIfCurrent(TutorialStepName::UNHIDE);
            hiding->LeavePlace();
        }
    } else if (hiding->hasHidingPlaceNow()) {
        hiding->HideInPlace();
        // Tested after HideInPlace, so the map falls once the hiding has been asked for. The
        // routine is started by name because a level class registers it, not this one.
        if (tutorialIsAt(TutorialStepName::HIDE)) {
            startLevelRoutine("PlayFallMapAnimationRoutine");
        }
    }
}

void GamePlayController::OnPlayerHide()
{
    // UpdateHideUI gets no argument, here or in OnPlayerUnHide, so the direction of the change is
    // not passed on to the HUD.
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

// Looks the name up among the routines the controller's type has registered, so shared code can
// ask for a routine that just some levels have. The compiler does not check the string: renaming
// the routine in a level's describe without changing the caller ends in the warning below.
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
    // Asked before anything else, so without an advert to show no routine is started and the click
    // has no effect.
    if (!adsRVDisplayer->CanDisplayAd("COMPLETE_INTERACTION", false)) {
        return;
    }
    // Item and label are taken at the click, before the advert, because the player may stand
    // before something else once it is over. CompleteInteractWithVideo compares against this item.
    const InteractionPort* interaction = GamePorts::current().interaction.get();
    engine::Ref<engine::Component> item;
    std::string label;
    if (interaction && interaction->hasInteractionNow()) {
        item = interaction->interactionItemNow();
        label = upperCase(interaction->interactionNameNow());
    }
    startRoutine(CompleteInteractWithVideo(item, label));
}

// Both arguments are taken by value, so the routine owns them for as long as it is suspended; a
// reference to the caller's locals would be dead after the first wait.
engine::Routine GamePlayController::CompleteInteractWithVideo(engine::Ref<engine::Component> item,
                                                              std::string info)
{
    engine::Task<bool> watched = WatchRewarded("COMPLETE_INTERACTION", info);
    co_await engine::wait::task(watched);
    // Waiting tells just that the advert is over. A task that failed and one that finished with
    // false both end here without a reward; the result is read only after success is known.
    if (!watched.succeeded() || !watched.result()) {
        co_return;
    }
    // Only the item the advert was asked for, while the player still has
    // it in front of him.
    InteractionPort* interaction = GamePorts::current().interaction.get();
    // The port was fetched anew after the advert. If item A was clicked and the player now faces
    // item B, the last test differs and B is not completed in A's place. An empty item is turned
    // away by the first test.
    if (!item || !interaction || !interaction->hasInteractionNow() ||
        interaction->interactionItemNow() != item) {
        engine::Log::info("the item to complete is no longer at hand; nothing completed", object().name());
        co_return;
    }
    interaction->CompleteInteract();
}

void GamePlayController::OnClickRechargeWeapon()
{
    if (!adsRVDisplayer->CanDisplayAd("RECHARGE_WEAPON", false)) {
        return;
    }
    const PlayerPort* player = GamePorts::current().player.get();
    const PuzleItemName carried = player ? player->carriedItemNow() : PuzleItemName::NONE;
    // Only the label travels into the routine. What the player carries is asked again after the
    // advert.
    startRoutine(RechargeWeaponWithVideo(weaponLabel(carried)));
}

engine::Routine GamePlayController::RechargeWeaponWithVideo(std::string info)
{
    engine::Task<bool> watched = WatchRewarded("RECHARGE_WEAPON", info);
    co_await engine::wait::task(watched);
    if (!watched.succeeded() || !watched.result()) {
        co_return;
    }
    const PlayerPort* player = GamePorts::current().player.get();
    // Read afresh instead of taken from the click, since the hand may have changed meanwhile. No
    // player counts as NONE and is stopped by isWeapon.
    const PuzleItemName carried = player ? player->carriedItemNow() : PuzleItemName::NONE;
    if (!isWeapon(carried)) {
        engine::Log::info("no weapon in the hand to recharge", object().name());
        co_return;
    }
    // The game has no weapons to recharge yet.
    engine::Log::warning("no weapons to recharge", object().name());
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
    // There is no item or weapon to name, so the advert is asked for by placement name alone,
    // without going through WatchRewarded.
    engine::Task<bool> watched = adsRVDisplayer->DisplayAd("CHARGE_ARCADE_MACHINE", false);
    co_await engine::wait::task(watched);
    if (!watched.succeeded() || !watched.result()) {
        co_return;
    }
    // The game has no arcade machine yet.
    engine::Log::warning("no arcade game to give lives to", object().name());
}

// Packs the placement name and the label into one placement and hands back the display's task. It
// does not wait itself: the calling routine awaits the task and must check both its success and
// its result.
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
    // False comes from OnCompletePuzlesOnStart, which replays puzzles solved earlier. Stopping
    // here keeps the replay from using up whatever the player carries now.
    if (!completedNow) {
        return;
    }
    // The item is used up before the puzzle is reported. Without a player just this step is left
    // out, and the puzzle is still completed.
    if (PlayerPort* player = playerPort("use up the carried item")) {
        player->OnUseCurrentItem();
    }
    completePuzle(puzleName);
}

// The way in for items that know their own name but no puzzle. LLAVE_PUERTA_EMERGENCIA is turned
// into its puzzle and passed on as completed now, so it is used up and reported like the others;
// for other items nothing but the log line happens.
void GamePlayController::OnUsePuzleItem(PuzleItemName puzleItemName)
{
    if (logEnabled) {
        engine::Log::info("On use item " + engine::enumName(puzleItemName), object().name());
    }
    if (puzleItemName == PuzleItemName::LLAVE_PUERTA_EMERGENCIA) {
        OnUsePuzleItem(PuzleName::CONSEGUIR_LLAVE_EMERGENCIA, true);
    }
}

// Reports an action to the registry. READ_MAP done just now is special: it either opens the map
// first or, with the enemy in pursuit, returns early and is not reported. Unlike OnUsePuzleItem, a
// false completedNow does not stop the report.
void GamePlayController::OnMakePuzleAction(PuzleName puzleName, bool completedNow)
{
    if (logEnabled) {
        engine::Log::info("On make puzle action " + engine::enumName(puzleName), object().name());
    }
    if (puzleName == PuzleName::READ_MAP && completedNow) {
        // A missing player counts as not being chased, so the map opens.
        const PlayerPort* player = GamePorts::current().player.get();
        if (player && player->knowsEnemyChasingNow()) {
            // Not while the enemy follows: the map stays unread.
            if (MessagesManager::instance) {
                MessagesManager::instance->ShowLocalizedMessage("message_rodnear", 8.0f);
            }
            // Leaving before completePuzle is what keeps READ_MAP unsolved, so the player can try
            // the map again later.
            return;
        }
        if (AppRating::instance) {
            AppRating::instance->RateAndReview();
        }
        // Runs only for a map read now. On a replay completedNow is false, so restoring a level
        // neither asks for a rating nor opens the map.
        OnShowMapSelection();
    }
    completePuzle(puzleName);
}

// Replays the solved puzzles of the current level through the same two hooks that play uses, with
// completedNow false. Puzzles of other scenes and unsolved ones are passed over.
void GamePlayController::OnCompletePuzlesOnStart()
{
    if (!PuzlesManager::instance) {
        engine::Log::warning("no puzzle registry to restore the level from", object().name());
        return;
    }
    const GameScene level = currentGameScene(world());
    // The names are copied out first because the replay reaches back into the registry through
    // completePuzle, and its list should not be walked while that happens.
    std::vector<PuzleName> solved;
    for (const GamePuzle& puzle : PuzlesManager::instance->puzles) {
        if (puzle.scene == level && puzle.completed) {
            solved.push_back(puzle.puzleName);
        }
    }
    for (PuzleName name : solved) {
        // Both hooks get each name, as the registry entry does not say which kind of puzzle it
        // was. With false the first stops after its log line, while the second reports the puzzle
        // to the registry once more.
        OnUsePuzleItem(name, false);
        OnMakePuzleAction(name, false);
    }
}

void GamePlayController::OnTakePuzleItem(PuzleItemBehaviour& item)
{
    // The hints window works with item names, and the registry is what turns the behaviour into
    // one. Without it the window is not told.
    const ItemsPort* registry = GamePorts::current().items.get();
    if (!registry) {
        engine::Log::warning("no items registry to name the item taken", object().name());
        return;
    }
    if (HintsWindowController::instance) {
        HintsWindowController::instance->OnTakePuzleItem(registry->itemNameNow(item));
    }
}

void GamePlayController::OnDropPuzleItem(PuzleItemBehaviour& item)
{
    // The HUD needs no name, so it hears of the drop even when there is no registry. The hints
    // window needs one and is skipped without a warning, whereas taking an item logs it.
    if (GameUIManager::instance) {
        GameUIManager::instance->OnDropItem();
    }
    const ItemsPort* registry = GamePorts::current().items.get();
    if (HintsWindowController::instance && registry) {
        HintsWindowController::instance->OnDropItem(registry->itemNameNow(item));
    }
}

void GamePlayController::OnShowMapSelection()
{
    // The player is stopped before the selection appears. The look is locked inside the same
    // branch, so without a player it stays free. The freeze outlasts this method: whatever closes
    // the map has to lift it.
    if (PlayerPort* player = playerPort("hold still at the map")) {
        player->SetCanMove(false);
        allowLook(false);
    }
    if (GameUIManager::instance) {
        GameUIManager::instance->OnShowMapSelectionUI();
    }
}

// Both puzzle hooks end here, so this is where a solved puzzle reaches the registry. Without a
// registry the solution is just logged and not recorded.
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

void GamePlayController::OnDoAnimationAction(AnimationActionPort& anim, const AnimationActionData& data)
{
    // The routine runs over many frames and needs an engine reference to the action, which a bare
    // port cannot give. The cast crosses from the port to the component that implements it;
    // tellAction later casts back.
    auto* action = dynamic_cast<engine::Component*>(&anim);
    if (!action) {
        engine::Log::warning("an animation action that is no component", object().name());
        return;
    }
    // A warning and no return: the routine still runs and leaves out the steps that need the
    // missing point.
    if (!data.startPoint || !data.endPoint) {
        engine::Log::warning("an animation action without its start or end point", action->object().name());
    }
    startRoutine(DoAnimationAction(engine::Ref<engine::Component>{*action}, data));
}

namespace {

// Note the reversed sense: still true means canMove false. Besides movement and look it switches
// the mover itself off, which setPlayerFree in the neighbourhood controller does not do. A call
// with true has to be followed by one with false.
void holdPlayerStill(bool still)
{
    if (PlayerPort* player = GamePorts::current().player.get()) {
        player->SetCanMove(!still);
        player->SetMoverEnabled(!still);
    }
    if (LookPort* look = GamePorts::current().look.get()) {
        look->SetCanLook(!still);
    }
}

// Casts on each call, so an action whose reference has become empty in the meantime gives a null
// port and is passed over.
void tellAction(const engine::Ref<engine::Component>& action, bool starts)
{
    if (auto* port = dynamic_cast<AnimationActionPort*>(action.get())) {
        if (starts) {
            port->OnStartAnimation();
        } else {
            port->OnEndAnimation();
        }
    }
}

} // namespace

// Plays an action from start to end: the action is told, the player held, the camera brought to
// the start and moved by the clip, the player set down at the end point and released. Missing
// parts are stepped over, so the release and the closing call are still reached.
engine::Routine GamePlayController::DoAnimationAction(engine::Ref<engine::Component> animationAction,
                                                      AnimationActionData data)
{
    tellAction(animationAction, true);
    holdPlayerStill(true);
    if (GameUIManager* ui = GameUIManager::instance.get()) {
        ui->cutSceneEnabled = true;
        ui->OnEnterCutscene(false);
    }
    const PlayerPort* player = GamePorts::current().player.get();
    // Without a player or camera both camera steps fall away; the player's placing at the end
    // point is tested separately.
    engine::Ref<engine::Object> camera = player ? player->mainCameraNow() : engine::Ref<engine::Object>{};
    if (camera && data.startPoint) {
        // A quarter of a second to glide to the start point, so the view does not jump when the
        // clip takes over.
        co_await TweenToTransform(camera, data.startPoint, 0.25f);
    }
    if (camera) {
        co_await MakeAnimationTransition(camera, data);
    }
    if (data.endPoint) {
        // The player is fetched again, because the clip may have run for seconds since the pointer
        // above was read.
        if (PlayerPort* placed = GamePorts::current().player.get()) {
            placed->PlaceEyesAt(data.endPoint->transform().position());
        }
    }
    // A frame passes between moving the eyes and giving the look its end direction, so the look
    // starts from the new place.
    co_await engine::wait::nextFrame();
    if (LookPort* look = GamePorts::current().look.get(); look && data.endPoint) {
        look->OnEndAnimationAction(data.endPoint->transform());
    }
    // Control comes back after the look has taken over the end point; freed earlier, the player
    // could turn against it.
    holdPlayerStill(false);
    if (GameUIManager* ui = GameUIManager::instance.get()) {
        ui->OnExitCinematic(true);
    } else {
        UpdateFog(false, 13.0f, 18.0f);
    }
    tellAction(animationAction, false);
}

engine::Routine GamePlayController::MakeAnimationTransition(engine::Ref<engine::Object> camera,
                                                            AnimationActionData data)
{
    // The clip moves the camera local to the action's parent; without one
    // authored, local to its start point.
    engine::Object* parent = data.parent ? data.parent.get() : data.startPoint.get();
    camera->setParent(parent);
    engine::Ref<engine::ClipPlayer> clips = camera->getComponent<engine::ClipPlayer>();
    // Stays zero when there is no clip player or no such clip. The wait below then adds no clip
    // time, and the camera is still detached at the end.
    double length = 0.0;
    if (!clips) {
        engine::Log::warning("the player's camera has no clip player for '" + data.actionAnimation + "'",
                             camera->name());
    } else if (clips->clip(data.actionAnimation)) {
        length = clips->length(data.actionAnimation);
        clips->play(data.actionAnimation);
    } else {
        engine::Log::warning("the player's camera has no clip '" + data.actionAnimation + "'",
                             camera->name());
    }
    co_await engine::wait::seconds(length);
    // Tested again because the camera may be gone by the end of the clip.
    if (camera) {
        if (clips) {
            // Stopped before the parent is removed: the clip's values are local to that parent,
            // and applied without it they would throw the camera to another place.
            clips->stop();
        }
        camera->setParent(nullptr);
    }
}

engine::Routine GamePlayController::TweenToTransform(engine::Ref<engine::Object> tweenTransform,
                                                     engine::Ref<engine::Object> targetTransform,
                                                     float duration)
{
    // Without a target the routine ends at once and does not wait out the duration.
    if (!targetTransform) {
        co_return;
    }
    const engine::Transform& target = targetTransform->transform();
    // Position and angles are read once, here. A target that moves during the tween is not
    // followed.
    co_await TweenToTransform(tweenTransform, target.position(), target.eulerAngles(), duration);
}

// Starts a move and a turn side by side and waits as long as they take. The wait is by time, not
// by the tweens' own end, and it is kept even without an object, so the caller's timing stays the
// same.
engine::Routine GamePlayController::TweenToTransform(engine::Ref<engine::Object> tweenTransform,
                                                     engine::Vector3 pos, engine::Vector3 euler,
                                                     float duration)
{
    if (tweenTransform) {
        engine::TweenManager& tweens = engine::Runtime::current()->service<engine::TweenManager>();
        tweens.move(tweenTransform->transform(), pos, duration);
        tweens.rotate(tweenTransform->transform(), euler, duration);
    }
    co_await engine::wait::seconds(duration);
}

// Moves the player's body to where the point stands at the start. The port has no transform of its
// own, so it is cast to its component; if any of this is missing nothing moves, but the duration
// is still waited out.
engine::Routine GamePlayController::TweenPlayerPosition(engine::Ref<engine::Object> point, float duration)
{
    PlayerPort* player = GamePorts::current().player.get();
    if (player && point) {
        const engine::Vector3 target = point->transform().position();
        if (auto* body = dynamic_cast<engine::Component*>(player)) {
            engine::Runtime::current()->service<engine::TweenManager>().move(body->transform(), target,
                                                                             duration);
        }
    }
    co_await engine::wait::seconds(duration);
}

// Waits three seconds, has the navigation mesh rebuilt and ends when the rebuilding is over, so
// whoever awaits it continues with the finished mesh.
engine::Routine GamePlayController::ScanDelayed()
{
    co_await engine::wait::seconds(kScanDelaySeconds);
    engine::Navigation& navigation = engine::Runtime::current()->service<engine::Navigation>();
    navigation.rescan();
    // The lambda refers to a local of this routine, which stays alive while the routine is
    // suspended here.
    co_await engine::wait::whileTrue([&navigation] { return navigation.rescanning(); });
}

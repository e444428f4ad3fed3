/*
 * Drives the player each frame: input becomes walking, climbing or kart steering, the camera
 * follows the eyes, and sight of the enemy starts or ends the chase music. OnFinalize stores the
 * name of a carried item when a level closes, and InitializeOnStartScene puts that item back in
 * the hand. carryingItem and currentItem together describe the hand for taking, dropping and
 * using. The hiding and scene methods switch canMove and isHidden, which gate movement and camera.
 * Contacts of the mover push loose bodies and note the surface that later picks the step sound.
 */
#include "game/world/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Vehicle.h"
#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/flow/MusicManager.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/Joystick.h"
#include "game/shared/GamePorts.h"
#include "game/shared/GameplayEvents.h"
#include "game/shared/TutorialPort.h"
#include "game/world/player/CameraMoveAnimation.h"
#include "game/world/player/HidingSpot.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/PositionText.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "game/world/player/ReachFloorTrigger.h"
#include "game/world/player/SimpleSmoothMouseLook.h"
#include "game/world/player/StepSounds.h"

engine::StaticInstance<PlayerController> PlayerController::instance{engine::InstancePolicy::NewcomerReplaces};

void PlayerController::describe(engine::TypeBuilder<PlayerController>& type)
{
    // startRoutine and stopRoutine name the two routines at the end by these strings, so a renamed
    // routine has to change here and in each call.
    type.field("mainCam", &PlayerController::mainCam)
        .field("childCam", &PlayerController::childCam)
        .field("techo", &PlayerController::techo)
        .field("eyes", &PlayerController::eyes)
        .field("feetPosition", &PlayerController::feetPosition)
        .field("carryingItemPosition", &PlayerController::carryingItemPosition)
        .field("canMove", &PlayerController::canMove)
        .field("mobileInput", &PlayerController::mobileInput)
        .field("standup", &PlayerController::standup)
        .field("movementSpeed", &PlayerController::movementSpeed)
        .field("gravity_factor", &PlayerController::gravity_factor)
        .field("height_standup", &PlayerController::height_standup)
        .field("height_crawl", &PlayerController::height_crawl)
        .field("height_eyes_standup", &PlayerController::height_eyes_standup)
        .field("height_eyes_crawl", &PlayerController::height_eyes_crawl)
        .field("height_feet_standup", &PlayerController::height_feet_standup)
        .field("height_feet_crawl", &PlayerController::height_feet_crawl)
        .field("velocityByJoystickVertical", &PlayerController::velocityByJoystickVertical)
        .field("velocityByJoystickHorizontal", &PlayerController::velocityByJoystickHorizontal)
        .field("forceByDistance", &PlayerController::forceByDistance)
        .field("joystickMaxForce", &PlayerController::joystickMaxForce)
        .field("pushItemsFactor", &PlayerController::pushItemsFactor)
        .field("pushVuzFactor", &PlayerController::pushVuzFactor)
        .field("car", &PlayerController::car)
        .field("currentZone", &PlayerController::currentZone)
        .method("InitializeOnStartGame", &PlayerController::InitializeOnStartGame)
        .method("InitializeOnStartScene", &PlayerController::InitializeOnStartScene)
        .method("OnFinalize", &PlayerController::OnFinalize)
        .method("SwitchStandUp", &PlayerController::SwitchStandUp)
        .method("UpdateStandUp", &PlayerController::UpdateStandUp)
        .method("DropItem", &PlayerController::DropItem)
        .method("OnUseCurrentItem", &PlayerController::OnUseCurrentItem)
        .method("OnItemArriveToHand", &PlayerController::OnItemArriveToHand)
        .method("PlayStepSoundBySurface", &PlayerController::PlayStepSoundBySurface)
        .method("Shoot", &PlayerController::Shoot)
        .method("StopCar", &PlayerController::StopCar)
        .method("OnStopChasingMusic", &PlayerController::OnStopChasingMusic)
        .routine("ItemToHandRoutine", &PlayerController::ItemToHandRoutine)
        .routine("UpdateEnemieChasingState", &PlayerController::UpdateEnemieChasingState);
}

namespace {

engine::Physics& physics()
{
    return engine::Runtime::current()->service<engine::Physics>();
}

float frameTime()
{
    return static_cast<float>(engine::Runtime::current()->time().delta());
}

// An authored curve maps the input; without one the input is taken as it is.
float through(const engine::AnimationCurve& curve, float input)
{
    return curve.empty() ? input : curve.evaluate(input);
}

} // namespace

void PlayerController::awake()
{
    instance.claim(*this);
    // Only a root object is kept across loads here; under a parent, its lifetime is left to that
    // parent.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
    controller = getComponent<engine::CharacterController>();
    if (controller) {
        controller->colliderHit.subscribe([this](const engine::ControllerHit& hit) { OnControllerHit(hit); },
                                          lifetime());
    } else {
        engine::Log::warning("the player has no character mover", object().name());
    }
    if (eyes) {
        distanceBetweenEyesAndFeet = eyes->transform().position().y - transform().position().y;
    }
    GamePorts::current().player.attach(*this, *this);
    GamePorts::current().hiding.attach(*this, *this);
}

void PlayerController::lateUpdate()
{
    PlayerMove();
    CheckEnemieChasing();
}

void PlayerController::onDestroy()
{
    GamePorts::current().player.detach(*this);
    GamePorts::current().hiding.detach(*this);
    instance.release(*this);
}

// ------------------------------------------------------------ run and scene

void PlayerController::InitializeOnStartGame()
{
    // An item carried out of an earlier run must not appear in the hand of a new one.
    travellingWithItemName = PuzleItemName::NONE;
    if (CameraMoveAnimation::instance) {
        CameraMoveAnimation::instance->SetAnimationState(true);
    }
}

void PlayerController::InitializeOnStartScene()
{
    if (engine::Ref<PlayerInteraction> interaction = getComponent<PlayerInteraction>()) {
        interaction->OnStartGameplay();
    }
    if (CameraMoveAnimation::instance) {
        CameraMoveAnimation::instance->SetAnimationState(true);
    }
    // The mover has to be on before UpdateStandUp below, which moves the capsule through it;
    // hiding may have left it off.
    if (controller) {
        controller->setEnabled(true);
    }
    // A level can end while the player is hidden, climbing or driving, so these states are reset
    // before the hand is filled. Clearing carryingItem after SetPuzleItemNameInHand would lose the
    // item again.
    canMove = true;
    isHidden = false;
    carryingItem = false;
    onLadder = false;
    onCar = false;
    if (travellingWithItemName != PuzleItemName::NONE) {
        SetPuzleItemNameInHand(travellingWithItemName, false);
        engine::Log::info(engine::enumName(travellingWithItemName) + " in the hand again", object().name());
        if (GameUIManager::instance) {
            GameUIManager::instance->CheckMunicion();
        }
    }
    // Cleared once handed over, so the same item is not given again at a later start. This happens
    // even when the registry had no such item.
    travellingWithItemName = PuzleItemName::NONE;
    UpdateStandUp(true);
}

// Freezes the player, stops his routines and hands a carried instance to the registry. currentItem
// stays set; only carryingItem says the hand is empty.
void PlayerController::OnFinalize()
{
    canMove = false;
    isHidden = false;
    knowFollowedByEnemie = false;
    object().setActive(false);
    stopAllRoutines();
    cancelInvoke();
    if (carryingItem && currentItem) {
        travellingWithItemName = currentItem->itemName;
        engine::Log::info("carrying " + engine::enumName(travellingWithItemName) + " out of the level",
                          object().name());
        if (PuzleItemData* record = currentItem->data()) {
            record->travellingWithPlayer = true;
        }
        currentItem->object().setActive(false);
        if (InteractableItemsManager::instance) {
            // The registry outlives the level, so under it the instance is not destroyed with the
            // scene. It waits there inactive until SetPuzleItemNameInHand switches it on.
            currentItem->object().setParent(&InteractableItemsManager::instance->object());
        } else {
            engine::Log::warning("no items registry to keep the carried item", object().name());
        }
    }
    carryingItem = false;
}

void PlayerController::SetViewDistance(float farClipPlane)
{
    engine::Camera* camera = childCam ? childCam->getComponent<engine::Camera>().get() : nullptr;
    if (!camera) {
        engine::Log::warning("the player has no child camera to set the far clip plane of", object().name());
        return;
    }
    camera->setClipPlanes(camera->nearClip(), farClipPlane);
}

void PlayerController::SetMoverEnabled(bool enabled)
{
    if (controller) {
        controller->setEnabled(enabled);
    }
}

void PlayerController::PlaceEyesAt(const engine::Vector3& point)
{
    // With eyes 1.6 above the object's origin, a point at height 3.0 puts the origin at 1.4. The
    // position is set directly, not through the mover, so no collision stops it on the way.
    transform().setPosition(point - engine::Vector3{0.0f, distanceBetweenEyesAndFeet, 0.0f});
}

// ------------------------------------------------------------------ posture

void PlayerController::SwitchStandUp()
{
    if (standup) {
        UpdateStandUp(false);
    } else if (CanStandup()) {
        UpdateStandUp(true);
    }
}

// Sets feet, eyes and capsule together so that they agree. CanStandup is not asked here:
// SwitchStandUp does that, while a level start stands the player up regardless.
void PlayerController::UpdateStandUp(bool set)
{
    if (feetPosition) {
        engine::Vector3 feet = feetPosition->transform().localPosition();
        feet.y = set ? height_feet_standup : height_feet_crawl;
        feetPosition->transform().setLocalPosition(feet);
    }
    if (eyes) {
        engine::Vector3 eyesAt = eyes->transform().localPosition();
        eyesAt.y = set ? height_eyes_standup : height_eyes_crawl;
        eyes->transform().setLocalPosition(eyesAt);
    }
    if (controller) {
        controller->setHeight(set ? height_standup : height_crawl);
        controller->setStepOffset(set ? 0.35f : 0.25f);
        // The capsule shifts half a unit, up to stand and down to crouch. Going through the mover
        // lets walls and floors limit the shift.
        controller->move(engine::Vector3{0.0f, set ? 0.5f : -0.5f, 0.0f});
    }
    standup = set;
}

bool PlayerController::CanStandup() const
{
    // One ray of one unit, straight up from the object's origin and against the techo layers only.
    // Triggers are ignored, so an invisible zone does not keep the player down.
    return !physics().raycast(transform().position(), engine::math::up, 1.0f, techo,
                              engine::QueryTriggers::Ignore);
}

// ------------------------------------------------------------- carried item

void PlayerController::TakeItem(PuzleItemBehaviour& item)
{
    // The hand holds one item, so the old one goes first. DropItem also stops the flight routine
    // and clears currentItem, so it has to run before the new item is set.
    DropItem();
    carryingItem = true;
    currentItem = engine::Ref<PuzleItemBehaviour>{item};
    HoldInHand(item);
    startRoutine("ItemToHandRoutine");
    engine::Log::info("took " + engine::enumName(item.itemName), object().name());
    engine::Runtime::current()->service<engine::AudioManager>().play("grab_item", 1.0f);
    if (GamePlayController::instance) {
        GamePlayController::instance->OnTakePuzleItem(item);
    }
}

// Flies the item from where it lay to the hand in a quarter of a second. At 0.1 seconds a frame, t
// runs 0, 0.4, 0.8 and then 1.2 clamped to 1, so the fourth pass lands it.
engine::Routine PlayerController::ItemToHandRoutine()
{
    if (!currentItem || !carryingItemPosition) {
        co_return;
    }
    engine::Transform& item = currentItem->transform();
    const engine::Vector3 startPosition = item.position();
    const engine::Quaternion startRotation = item.rotation();
    float elapsed = 0.0f;
    while (true) {
        // Checked again after each wait, since the item or the hand may have gone in the meantime.
        if (!currentItem || !carryingItemPosition) {
            co_return;
        }
        const engine::Transform& hand = carryingItemPosition->transform();
        const float t = std::clamp(elapsed / 0.25f, 0.0f, 1.0f);
        // The target is worked out anew each frame because the hand moves with the player during
        // the flight; the start stays fixed.
        const engine::Vector3 target = hand.transformPoint(currentItem->carryingPositionOffset);
        const engine::Quaternion targetRotation =
            hand.rotation() * engine::math::fromEuler(currentItem->carryingRotationOffset);
        currentItem->transform().setPosition(glm::mix(startPosition, target, t));
        currentItem->transform().setRotation(glm::slerp(startRotation, targetRotation, t));
        if (t >= 1.0f) {
            OnItemArriveToHand();
            co_return;
        }
        co_await engine::wait::nextFrame();
        elapsed += frameTime();
    }
}

void PlayerController::OnItemArriveToHand()
{
    stopRoutine("ItemToHandRoutine");
    if (!currentItem) {
        return;
    }
    if (carryingItemPosition) {
        // Parented first, because the offsets set below are local to the hand.
        currentItem->object().setParent(carryingItemPosition.get(), false);
    }
    currentItem->transform().setLocalPosition(currentItem->carryingPositionOffset);
    currentItem->transform().setLocalEulerAngles(currentItem->carryingRotationOffset);
    if (GameUIManager::instance) {
        GameUIManager::instance->OnTakeItem();
    }
}

// Releases the carried item with a push towards the point looked at; with an empty hand it does
// nothing. The hand is cleared only after the item and the level controller have been told.
void PlayerController::DropItem()
{
    if (!carryingItem || !currentItem) {
        return;
    }
    PuzleItemBehaviour& item = *currentItem;
    item.moveToLayer("PuzleItem");
    item.object().setParent(nullptr);
    if (engine::Ref<engine::Rigidbody> body = item.getComponent<engine::Rigidbody>()) {
        // HoldInHand made the body kinematic, and a kinematic body ignores forces, so this has to
        // precede the impulse.
        body->setKinematic(false);
        const PlayerInteraction* interaction = PlayerInteraction::instance.get();
        const engine::Vector3 lastHit = interaction ? interaction->lastHitPosition : engine::Vector3{0.0f};
        engine::Vector3 target;
        float strength = 8.0f;
        // A zero vector stands for no hit. The throw then aims ten units ahead of the camera at
        // strength 8; with a hit, the curve gives the strength for the distance to it.
        if (lastHit == engine::Vector3{0.0f}) {
            const engine::Transform& look = mainCam ? mainCam->transform() : transform();
            target = look.position() + look.forward() * 10.0f;
        } else {
            target = lastHit;
            strength = forceByDistance.evaluate(glm::distance(item.transform().position(), target));
        }
        const engine::Vector3 towards = target - item.transform().position();
        const float length = glm::length(towards);
        // An item already at the target has no direction to be pushed in. Otherwise the direction
        // is made unit length, so strength 8 with a multiplier of 1.5 gives an impulse of 12.
        if (length > 0.0f) {
            body->addForce(towards / length * strength * item.forceMultiplier, engine::ForceMode::Impulse);
        }
    }
    item.OnDropItem();
    if (GamePlayController::instance) {
        GamePlayController::instance->OnDropPuzleItem(item);
    }
    carryingItem = false;
    currentItem = {};
    stopRoutine("ItemToHandRoutine");
}

// The item gets its OnUse in any case, but leaves the hand only if its record says disableOnUse.
// It is then let go without a push, without OnDropItem and on the Interactable layer instead of
// PuzleItem.
void PlayerController::OnUseCurrentItem()
{
    if (!currentItem) {
        return;
    }
    PuzleItemBehaviour& item = *currentItem;
    item.OnUse();
    const PuzleItemData* record = item.data();
    if (!record || !record->disableOnUse) {
        return;
    }
    item.moveToLayer("Interactable");
    item.object().setParent(nullptr);
    item.setKinematic(false);
    carryingItem = false;
    currentItem = {};
    stopRoutine("ItemToHandRoutine");
    if (GameUIManager::instance) {
        GameUIManager::instance->OnDisableItemAfterUse();
    }
}

// Puts an item in the hand without a flight, as after a level change. The old item is dropped
// before the lookup, so an unknown name with dropItem set leaves the hand empty.
void PlayerController::SetPuzleItemNameInHand(PuzleItemName itemName, bool dropItem)
{
    if (carryingItem && dropItem) {
        DropItem();
    }
    engine::Ref<PuzleItemBehaviour> item = InteractableItemsManager::instance
                                               ? InteractableItemsManager::instance->GetPuzleItem(itemName)
                                               : engine::Ref<PuzleItemBehaviour>{};
    if (!item) {
        engine::Log::warning("no item " + engine::enumName(itemName) + " to put in the hand",
                             object().name());
        return;
    }
    item->object().setActive(true);
    HoldInHand(*item);
    if (PuzleItemData* record = item->data()) {
        record->travellingWithPlayer = false;
        record->tempLocation.scene =
            GameManager::instance ? GameManager::instance->CurrentScene() : GameScene::MENU;
        record->tempLocation.position = item->transform().position();
        record->tempLocation.rotation = item->transform().eulerAngles();
    }
    // The hand holds it as if taken, so it can be dropped and used.
    currentItem = item;
    carryingItem = true;
    item->playerOwned = true;
    // currentItem must be set by now, since this call works on it and returns early without one.
    OnItemArriveToHand();
}

void PlayerController::HoldInHand(PuzleItemBehaviour& item)
{
    // A held item must follow the hand rather than gravity and must not push the player's own
    // capsule, hence the kinematic body and the ignored pair of colliders.
    item.setKinematic(true);
    item.moveToLayer("CarryingItem");
    engine::Ref<engine::Collider> collider = item.getComponent<engine::Collider>();
    if (collider && controller) {
        physics().ignoreCollision(*collider, *controller);
    }
}

void PlayerController::Shoot()
{
    const PuzleItemName weapon = carriedItemNow();
    if (weapon != PuzleItemName::TIRACHINAS && weapon != PuzleItemName::PISTOLA_BOLAS) {
        return;
    }
    // The game has no weapons to shoot with yet.
    engine::Log::warning("no weapons to shoot " + engine::enumName(weapon), object().name());
}

PuzleItemName PlayerController::carriedItemNow() const
{
    // Both conditions matter: OnFinalize and InitializeOnStartScene clear carryingItem but can
    // leave currentItem pointing at the last item.
    return carryingItem && currentItem ? currentItem->itemName : PuzleItemName::NONE;
}

engine::Ref<engine::Object> PlayerController::carriedItemObjectNow() const
{
    return carryingItem && currentItem ? engine::Ref<engine::Object>{currentItem->object()}
                                       : engine::Ref<engine::Object>{};
}

// ----------------------------------------------------------- hiding places

namespace {

// This helper and the next three warn when their target is absent and let the caller go on, so
// hiding still works without, say, a joystick.
void setWalkAnimation(bool on, const engine::Object& player)
{
    if (CameraMoveAnimation::instance) {
        CameraMoveAnimation::instance->SetAnimationState(on);
    } else {
        engine::Log::warning("no walk animation to switch", player.name());
    }
}

void resetJoystick(const engine::Object& player)
{
    if (Joystick::instance) {
        Joystick::instance->Reset();
    } else {
        engine::Log::warning("no joystick to reset", player.name());
    }
}

SimpleSmoothMouseLook* lookCamera(const engine::Object& player)
{
    if (!SimpleSmoothMouseLook::instance) {
        engine::Log::warning("no look camera", player.name());
    }
    return SimpleSmoothMouseLook::instance.get();
}

GamePlayController* levelController(const engine::Object& player)
{
    if (!GamePlayController::instance) {
        engine::Log::warning("no gameplay controller to tell", player.name());
    }
    return GamePlayController::instance.get();
}

} // namespace

// Freezes the player: PlayerMove stops with canMove, the capsule is switched off and the look
// camera is told of the place. The place is remembered for isHiddenInPlaceNow, HideInPlace and
// LeavePlace.
void PlayerController::OnEnterHiddingPlace(HidingSpot& place)
{
    currentHiddingPlace = engine::Ref<HidingSpot>{place};
    isHidden = true;
    canMove = false;
    if (GamePlayController* controllerOfLevel = levelController(object())) {
        controllerOfLevel->OnPlayerHide();
    }
    setWalkAnimation(false, object());
    GameplayEvents::current().playerHid.raise(PlayerHid{place.object()});
    if (controller) {
        controller->setEnabled(false);
    }
    if (SimpleSmoothMouseLook* look = lookCamera(object())) {
        look->OnEnterHiddingPlace(place);
    }
    resetJoystick(object());
    engine::Log::info("hidden in " + place.object().name(), object().name());
}

// Undoes the entry, with the look camera first, before the player can move again.
// currentHiddingPlace is kept, so HideInPlace can send him back into the same spot.
void PlayerController::OnExitHiddingPlace(HidingSpot& place)
{
    if (SimpleSmoothMouseLook* look = lookCamera(object())) {
        look->OnExitHiddingPlace(place);
    }
    isHidden = false;
    canMove = true;
    if (controller) {
        controller->setEnabled(true);
    }
    GameplayEvents::current().playerLeftHiding.raise(PlayerLeftHiding{place.object()});
    if (GamePlayController* controllerOfLevel = levelController(object())) {
        controllerOfLevel->OnPlayerUnHide();
    }
    setWalkAnimation(true, object());
    resetJoystick(object());
    engine::Log::info("out of " + place.object().name() + " at " + positionText(transform().position()),
                      object().name());
}

bool PlayerController::isHiddenInPlaceNow() const
{
    // The remembered place may be one already left, so its own flag decides.
    return currentHiddingPlace && currentHiddingPlace->isHiddenHere;
}

void PlayerController::HideInPlace()
{
    if (currentHiddingPlace) {
        currentHiddingPlace->OnHide();
    }
}

void PlayerController::LeavePlace()
{
    if (currentHiddingPlace) {
        currentHiddingPlace->OnExitHide();
    }
}

// ----------------------------------------------------------------- the kart

void PlayerController::StopCar()
{
    if (car) {
        car->move(0.0f, 0.0f, 0.0f, 0.0f);
    } else {
        engine::Log::warning("no kart to stop", object().name());
    }
}

// ---------------------------------------------------------------- the chase

void PlayerController::CheckEnemieChasing()
{
    const EnemyPort* enemy = GamePorts::current().enemy.get();
    // While a chase is known the routine does the watching; without this check the chase could be
    // started anew each frame.
    if (knowFollowedByEnemie || !enemy) {
        return;
    }
    if (enemy->canSeePlayerNow() && EnemieInFOV() && enemy->isFollowingPlayerNow()) {
        secondsWithoutKnowingEnemieChasing = 0.0f;
        OnStartChasing();
        startRoutine("UpdateEnemieChasingState");
    }
}

// Checks the chase once a second. Seeing an enemy who no longer follows ends it at once. Otherwise
// each miss adds 1: ten misses in a row give 10, which is not above 10, so the eleventh ends the
// chase. A sighting while still followed resets the count.
engine::Routine PlayerController::UpdateEnemieChasingState()
{
    while (true) {
        co_await engine::wait::seconds(1.0);
        const EnemyPort* enemy = GamePorts::current().enemy.get();
        if (enemy && EnemieInFOV() && enemy->canSeePlayerNow()) {
            if (!enemy->isFollowingPlayerNow()) {
                OnFinishChasing();
                co_return;
            }
            secondsWithoutKnowingEnemieChasing = 0.0f;
        } else {
            secondsWithoutKnowingEnemieChasing += 1.0f;
            if (secondsWithoutKnowingEnemieChasing > 10.0f) {
                OnFinishChasing();
                co_return;
            }
        }
    }
}

namespace {

// The chase music cues go to the run's music manager.
void chaseMusic(void (MusicManager::*cue)(), const char* cueName, const engine::Object& player)
{
    // When no music manager is reached the cue is dropped and the chase bookkeeping goes on.
    if (MusicManager* music = MusicManager::reach(cueName, player)) {
        (music->*cue)();
    }
}

} // namespace

void PlayerController::OnStartChasing()
{
    knowFollowedByEnemie = true;
    engine::Log::info("the enemy is chasing", object().name());
    chaseMusic(&MusicManager::OnStartChaseMusic, "OnStartChaseMusic", object());
}

void PlayerController::OnFinishChasing()
{
    chaseMusic(&MusicManager::OnFinishChaseMusic, "OnFinishChaseMusic", object());
    endChaseWatch();
    engine::Log::info("the chase is over", object().name());
}

// Ends the chase from outside the watch, with the stop cue instead of the finish cue.
void PlayerController::OnStopChasingMusic()
{
    endChaseWatch();
    chaseMusic(&MusicManager::OnStopChaseMusic, "OnStopChaseMusic", object());
}

// With the flag down, CheckEnemieChasing may open a new chase on a later frame, so the old routine
// must not run on beside the new one.
void PlayerController::endChaseWatch()
{
    secondsWithoutKnowingEnemieChasing = 0.0f;
    stopRoutine("UpdateEnemieChasingState");
    knowFollowedByEnemie = false;
}

// Tests a cone of 60 degrees to each side of the gaze, without regard to walls or distance. With
// forward (0, 0, 1) and the enemy at offset (3, 0, 4), the cosine is 4 / 5 = 0.8, about 37
// degrees, so he is in view.
bool PlayerController::EnemieInFOV() const
{
    const EnemyPort* enemy = GamePorts::current().enemy.get();
    if (!enemy || enemy->isGhostNow()) {
        return false;
    }
    const engine::Transform& look = eyes ? eyes->transform() : transform();
    const engine::Vector3 forward = look.forward();
    const engine::Vector3 toEnemy = enemy->eyesPositionNow() - look.position();
    const float lengths = glm::dot(forward, forward) * glm::dot(toEnemy, toEnemy);
    // An enemy practically at the eyes has no direction, and the division below would be by zero;
    // he counts as seen.
    if (lengths < 1e-15f) {
        return true;
    }
    // Rounding can push the quotient just past 1, where acos has no result, hence the clamp.
    const float cosine = std::clamp(glm::dot(forward, toEnemy) / std::sqrt(lengths), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine)) <= 60.0f;
}

// -------------------------------------------------------------------- steps

void PlayerController::PlayStepSoundBySurface(float speed)
{
    // The tag comes from the last mover contact, noted by OnControllerHit. A surface without a
    // sound stays silent and raises no noise event either.
    const std::string sound = stepSoundFor(lastSurfaceTag);
    if (sound.empty()) {
        return;
    }
    if (!standup) {
        // Crouching halves the value for both the sound and the noise event, so a step of 0.8 is
        // reported as 0.4.
        speed *= 0.5f;
    }
    const engine::Vector3 feet = feetPosition ? feetPosition->transform().position() : transform().position();
    engine::Runtime::current()->service<engine::AudioManager>().play3D(sound, feet, speed);
    GameplayEvents::current().noiseMade.raise(NoiseMade{feet, speed, lastSurfaceTag});
}

// ----------------------------------------------------------------- movement

void PlayerController::PlayerMove()
{
    if (!canMove || !controller) {
        return;
    }
    // In the kart the vehicle drives and the player's capsule is off.
    const bool moverUsed = !onCar && !onTirolina;
    const float dt = frameTime();
    // Rewritten on each moving frame, so walking and crouching speeds are changed here and not in
    // the field.
    movementSpeed = standup ? 4.0f : 1.5f;

    float horizontal = 0.0f;
    float vertical = 0.0f;
    // The limit above zero guards the division. A knob 40 units off centre with a limit of 80
    // gives 0.5.
    if (mobileInput && Joystick::instance && joystickMaxForce > 0.0f) {
        const engine::Vector3 knob = Joystick::instance->knobOffset();
        horizontal = knob.x / joystickMaxForce;
        vertical = knob.y / joystickMaxForce;
    } else {
        const glm::vec2 stick = engine::Runtime::current()->service<engine::PlayerInput>().state().joystick;
        horizontal = stick.x;
        vertical = stick.y;
    }
    const float steering = through(velocityByJoystickHorizontal, horizontal);
    const float accel = through(velocityByJoystickVertical, vertical);

    if (onLadder && moverUsed) {
        movementSpeed = 2.0f;
        // Climbing follows the gaze: looking up and pushing forward climbs, looking down descends.
        // No gravity is applied on this path, so a resting player does not slide down.
        const engine::Vector3 lookForward = mainCam ? mainCam->transform().forward() : transform().forward();
        engine::Vector3 direction = steering * transform().right() + accel * lookForward;
        if (glm::dot(direction, direction) > 1.0f) {
            direction = glm::normalize(direction);
        }
        controller->move(direction * 2.0f * dt);
    } else if (onCar) {
        if (car) {
            car->move(steering, accel, accel, 0.0f);
        } else {
            // Put in a kart without its vehicle: he walks again.
            engine::Log::warning("in a kart without a vehicle", object().name());
            onCar = false;
        }
    } else if (onTirolina) {
        // The zip line carries the player.
    } else if (!controller->isActiveAndEnabled()) {
        // A switched-off mover is not asked to move (a jump carries him then).
    } else {
        engine::Vector3 direction = accel * transform().forward() + steering * transform().right();
        // A diagonal of (1, 1) has length 1.41 and would be faster than straight ahead. Only
        // longer vectors are cut, so a half-pushed stick keeps its slower pace.
        if (glm::dot(direction, direction) > 1.0f) {
            direction = glm::normalize(direction);
        }
        engine::Vector3 velocity = direction * movementSpeed;
        // Falling speed is constant rather than accumulated; the steady downward push also keeps
        // the capsule on the floor while walking.
        velocity.y = jumping ? direction.y * movementSpeed : -gravity_factor;
        controller->move(velocity * dt);
    }

    // While hidden or in the kart the camera is left alone here, so nothing pulls it back to the
    // eyes.
    if (!isHidden && !onCar && mainCam && eyes) {
        engine::Transform& camera = mainCam->transform();
        const engine::Vector3 eyesAt = eyes->transform().position();
        if (onTirolina) {
            camera.setPosition(eyesAt);
        } else {
            // Covers a share of the gap that grows with the frame time: half of it at 1/60 second,
            // all of it from 1/30 on. The clamp keeps a slow frame from overshooting the eyes.
            camera.setPosition(glm::mix(camera.position(), eyesAt, std::clamp(dt * 30.0f, 0.0f, 1.0f)));
        }
    }
    if (CameraMoveAnimation::instance) {
        CameraMoveAnimation::instance->SetSpeedForAnimator(accel);
    }
}

void PlayerController::OnControllerHit(const engine::ControllerHit& hit)
{
    const float feetHeight = feetPosition ? feetPosition->transform().position().y : transform().position().y;
    engine::Rigidbody* body = hit.rigidbody.get();
    // Contacts at or below the feet do not push, so standing on a loose body does not drive it
    // forward.
    if (body && !body->isKinematic() && hit.point.y > feetHeight && hit.object) {
        const std::string& tag = hit.object->tag();
        if (tag == "Pushable") {
            body->addForceAtPosition(transform().forward() * pushItemsFactor, hit.point,
                                     engine::ForceMode::VelocityChange);
        } else if (tag == "Vuz") {
            body->addForceAtPosition(transform().forward() * pushVuzFactor, hit.point,
                                     engine::ForceMode::VelocityChange);
        }
    }
    if (hit.object) {
        // Touching the marked floor completes the window step only while the tutorial is at that
        // step; the touched object is then switched off. Contacts at other times leave both
        // unchanged.
        if (hit.object->getComponent<ReachFloorTrigger>() && tutorialIsAt(TutorialStepName::GET_OUT_WINDOW)) {
            endTutorialStep(TutorialStepName::GET_OUT_WINDOW);
            hit.object->setActive(false);
        }
        // Any touched object counts, a wall as well as the floor; PlayStepSoundBySurface reads the
        // tag later.
        lastSurfaceTag = hit.object->tag();
    }
}

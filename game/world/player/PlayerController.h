#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/AnimationCurve.h"
#include "game/shared/PlayerPorts.h"
#include "game/shared/PuzleTypes.h"

namespace engine {
class CharacterController;
class Vehicle;
struct ControllerHit;
} // namespace engine
class HidingSpot;
class PuzleItemBehaviour;

// The first-person player: walks through its capsule mover by joystick,
// crouches and stands, climbs ladders, hides, drives the kart, carries one
// puzzle item and throws it toward where it looks, plays its steps by floor
// surface (the enemy hears them) and notices when the enemy chases it in
// view. One player lives for the whole run: authored in the first level,
// kept across loads, and a newer one replaces an older one. It is the
// game's player and hiding ports while it lives.
class PlayerController : public engine::Component, public PlayerPort, public HidingPort {
public:
    static void describe(engine::TypeBuilder<PlayerController>& type);
    static engine::StaticInstance<PlayerController> instance;

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    // Run and scene
    void InitializeOnStartGame() override;
    void InitializeOnStartScene();
    void OnFinalize();
    // How far the child camera, the one the player sees through, draws.
    void SetViewDistance(float farClipPlane) override;

    // Posture
    void SwitchStandUp() override;
    void UpdateStandUp(bool set);
    bool CanStandup() const;

    // The carried item
    void TakeItem(PuzleItemBehaviour& item);
    void DropItem() override;
    void OnUseCurrentItem() override;
    void SetPuzleItemNameInHand(PuzleItemName itemName, bool dropItem);
    engine::Routine ItemToHandRoutine();
    void OnItemArriveToHand();

    void Shoot() override;
    // The item in the hand; NONE when the hand is empty.
    PuzleItemName carriedItemNow() const override;
    engine::Ref<engine::Object> carriedItemObjectNow() const override;
    bool holds(PuzleItemName name) const { return name != PuzleItemName::NONE && carriedItemNow() == name; }

    // Hiding places
    void OnEnterHiddingPlace(HidingSpot& place);
    void OnExitHiddingPlace(HidingSpot& place);

    // PlayerPort
    bool isStandingNow() const override { return standup; }
    bool knowsEnemyChasingNow() const override { return knowFollowedByEnemie; }
    void SetCanMove(bool allowed) override { canMove = allowed; }
    void SetMoverEnabled(bool enabled) override;
    void PlaceEyesAt(const engine::Vector3& point) override;
    engine::Ref<engine::Object> mainCameraNow() const override { return mainCam; }
    bool isOnCarNow() const override { return onCar; }

    // HidingPort: the hiding place he is in or next to
    bool isHiddenNow() const override { return isHidden; }
    bool hasHidingPlaceNow() const override { return static_cast<bool>(currentHiddingPlace); }
    bool isHiddenInPlaceNow() const override;
    void HideInPlace() override;
    void LeavePlace() override;

    // The kart
    void StopCar();

    // The enemy's chase, as the player notices it
    void CheckEnemieChasing();
    engine::Routine UpdateEnemieChasingState();
    void OnStartChasing();
    void OnFinishChasing();
    void OnStopChasingMusic();
    bool EnemieInFOV() const;

    // Steps, called by the walk animation with the current walk speed
    void PlayStepSoundBySurface(float speed);

    void PlayerMove();

    engine::Ref<engine::Object> mainCam;
    engine::Ref<engine::Object> childCam;
    engine::Ref<engine::CharacterController> controller;
    engine::LayerMask techo;
    engine::Ref<engine::Object> eyes;
    engine::Ref<engine::Object> feetPosition;
    engine::Ref<engine::Object> carryingItemPosition;
    engine::Ref<HidingSpot> currentHiddingPlace;
    engine::Ref<PuzleItemBehaviour> currentItem;
    bool canMove = false;
    bool mobileInput = true;
    bool standup = true;
    bool onLadder = false;
    bool onCar = false;
    bool onTirolina = false;
    bool jumping = false;
    bool isHidden = false;
    bool carryingItem = false;
    bool knowFollowedByEnemie = false;
    float movementSpeed = 2.8f;
    float gravity_factor = 9.8f;
    std::string lastSurfaceTag;
    float height_standup = 1.2f;
    float height_crawl = 0.4f;
    float height_eyes_standup = 1.1f;
    float height_eyes_crawl = 0.5f;
    float height_feet_standup = -0.6f;
    float height_feet_crawl = -0.15f;
    float distanceBetweenEyesAndFeet = 0.0f;
    engine::AnimationCurve velocityByJoystickVertical;
    engine::AnimationCurve velocityByJoystickHorizontal;
    engine::AnimationCurve forceByDistance;
    float joystickMaxForce = 100.0f;
    // The waypoint zone the player is in (the enemy's zones keep it).
    engine::Ref<engine::Component> currentZone;
    engine::Ref<engine::Vehicle> car;
    PuzleItemName travellingWithItemName = PuzleItemName::NONE;
    float secondsWithoutKnowingEnemieChasing = 0.0f;
    float pushItemsFactor = 0.1f;
    float pushVuzFactor = 3.0f;

private:
    // The chase is no longer watched: its counter, its routine and the knowing go.
    void endChaseWatch();
    void OnControllerHit(const engine::ControllerHit& hit);
    void HoldInHand(PuzleItemBehaviour& item);
    void LeaveHand();
};

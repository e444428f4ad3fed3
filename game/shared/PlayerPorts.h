#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/shared/PuzleTypes.h"

namespace engine {
class Object;
class Transform;
} // namespace engine

// What the game asks of the player's pieces, one port per piece that
// provides it (names as GamePorts.h says).

// The player controller: posture, the carried item, movement and where he
// stands.
class PlayerPort {
public:
    virtual ~PlayerPort() = default;

    virtual bool isStandingNow() const = 0;
    virtual void SwitchStandUp() = 0;
    virtual void DropItem() = 0;
    virtual void Shoot() = 0;
    virtual void OnUseCurrentItem() = 0;
    // The item in the hand; NONE when the hand is empty.
    virtual PuzleItemName carriedItemNow() const = 0;
    // The object of the item in the hand; empty when the hand is empty.
    virtual engine::Ref<engine::Object> carriedItemObjectNow() const = 0;
    virtual bool isOnCarNow() const = 0;
    // He has noticed that the enemy chases him.
    virtual bool knowsEnemyChasingNow() const = 0;
    virtual void SetCanMove(bool canMove) = 0;
    virtual void SetMoverEnabled(bool enabled) = 0;
    // Puts the player so that its eyes are at that point.
    virtual void PlaceEyesAt(const engine::Vector3& point) = 0;
    // The camera the player looks through.
    virtual engine::Ref<engine::Object> mainCameraNow() const = 0;
    // How far the player's camera draws (its far clip plane).
    virtual void SetViewDistance(float farClipPlane) = 0;
    // A run starts: the player starts afresh.
    virtual void InitializeOnStartGame() = 0;
};

// The player's hiding place: the one he is in or next to.
class HidingPort {
public:
    virtual ~HidingPort() = default;

    virtual bool isHiddenNow() const = 0;
    virtual bool hasHidingPlaceNow() const = 0;
    // The current place holds the player hidden.
    virtual bool isHiddenInPlaceNow() const = 0;
    virtual void HideInPlace() = 0;
    virtual void LeavePlace() = 0;
};

// The player's interaction with the item in front of him: usable this
// frame, its identity (to tell whether it is still the same one later), its
// advert label, and the item's actions.
class InteractionPort {
public:
    virtual ~InteractionPort() = default;

    virtual bool hasInteractionNow() const = 0;
    virtual engine::Ref<engine::Component> interactionItemNow() const = 0;
    virtual std::string interactionNameNow() const = 0;
    virtual void Interact() = 0;
    virtual void InteractOnPress() = 0;
    virtual void CompleteInteract() = 0;
    // The HUD's loading ring has filled: the timed action is done.
    virtual void OnActionLoaded() = 0;
};

// The player's camera look.
class LookPort {
public:
    virtual ~LookPort() = default;

    virtual void SetCanLook(bool canLook) = 0;
    // A run starts: the look, off while the menu showed, comes back on at
    // his eyes with looking allowed.
    virtual void ReadyLook() = 0;
    // The menu opens from play: the look is switched off.
    virtual void SwitchOffLook() = 0;
    // The look takes the game manager's sensitivity.
    virtual void UpdateSensibility() = 0;
    // An animation action is over: the look stands at that point, facing
    // its way, and survives scene loads again.
    virtual void OnEndAnimationAction(const engine::Transform& point) = 0;
};

// The walk bob of the player's camera.
class CameraMovePort {
public:
    virtual ~CameraMovePort() = default;

    // The bob plays (true) or stands (false).
    virtual void SetAnimationState(bool state) = 0;
    // The bob takes its hidden pose.
    virtual void SetHiddenTrigger() = 0;
};

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/PortSlot.h"
#include "engine/core/Ref.h"
#include "game/shared/GameFlowTypes.h"
#include "game/shared/PuzleTypes.h"

namespace engine {
class Object;
class Runtime;
class World;
} // namespace engine
class PuzleItemBehaviour;

// What the gameplay controller needs of the world modules built on top of
// the flow. Each world component that provides one attaches itself to its
// slot in GameplayPorts when it wakes and detaches when it goes; an empty
// slot means the thing is absent from the game (the controller logs that
// and does nothing).

// The player, its interaction with the item in front of it and its look.
class GameplayPlayerPort {
public:
    virtual ~GameplayPlayerPort() = default;

    // The interaction's current item: usable this frame, its identity (to
    // tell whether it is still the same one later) and its advert label.
    virtual bool hasInteraction() const = 0;
    virtual engine::Ref<engine::Component> currentInteractionItem() const = 0;
    virtual std::string currentInteractionName() const = 0;
    virtual void Interact() = 0;
    virtual void InteractOnPress() = 0;
    virtual void CompleteInteract() = 0;

    // The player controller
    virtual bool standup() const = 0;
    virtual void SwitchStandUp() = 0;
    virtual void DropItem() = 0;
    virtual void Shoot() = 0;
    virtual void OnUseCurrentItem() = 0;
    // The item in the hand; NONE when the hand is empty.
    virtual PuzleItemName carriedItemName() const = 0;
    virtual bool knowFollowedByEnemie() const = 0;
    virtual void setCanMove(bool canMove) = 0;
    virtual void setMoverEnabled(bool enabled) = 0;
    // Puts the player so that its eyes are at that point.
    virtual void PlaceEyesAt(const engine::Vector3& point) = 0;
    // The camera the player looks through, and its look control.
    virtual engine::Ref<engine::Object> mainCamera() const = 0;
    virtual void setCanLook(bool canLook) = 0;
    // How far the player's camera draws (its far clip plane).
    virtual void setViewDistance(float farClipPlane) = 0;

    // A run starts: the player starts afresh, then the look, off while the
    // menu showed, comes back on at his eyes with looking allowed.
    virtual void InitializeOnStartGame() = 0;
    virtual void ReadyLook() = 0;
    // The menu opens from play: the look is switched off.
    virtual void SwitchOffLook() = 0;
    // The look takes the game manager's sensitivity.
    virtual void UpdateLookSensibility() = 0;
};

// An animation action as the controller plays it: told when its animation
// starts and ends.
class GameplayAnimationAction {
public:
    virtual ~GameplayAnimationAction() = default;

    virtual void OnStartAnimation() = 0;
    virtual void OnEndAnimation() = 0;
};

// One direction of an animation action: the camera's parent while the clip
// plays, the two ends and the clip's name.
struct AnimationActionData {
    engine::Ref<engine::Object> parent;
    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> endPoint;
    std::string actionAnimation;
};

// The player's hiding place: the one he is in or next to.
class GameplayHidingPort {
public:
    virtual ~GameplayHidingPort() = default;

    virtual bool isHidden() const = 0;
    virtual bool hasHidingPlace() const = 0;
    // The current place holds the player hidden.
    virtual bool hiddenInPlace() const = 0;
    virtual void HideInPlace() = 0;
    virtual void LeavePlace() = 0;
};

// The run's items: where they lie as levels open and close.
class GameplayItemsPort {
public:
    virtual ~GameplayItemsPort() = default;

    // Places the items of the level just opened (firstTime: a new run);
    // collects the level's item holders first.
    virtual void InitializeLevel(bool firstTime) = 0;
    virtual void FinishGameplayScene() = 0;
    virtual void OnGameplaySceneClosed() = 0;
    virtual void ResetData() = 0;
    virtual PuzleItemName itemNameOf(const PuzleItemBehaviour& item) const = 0;
    // The item is used, or was picked up and now lies in the van, lies in
    // the cemetery or goes with the player.
    virtual bool readyForTheCemetery(PuzleItemName name) const = 0;
};

// The enemy, as far as the controller and the items ask about him.
class GameplayEnemyPort {
public:
    virtual ~GameplayEnemyPort() = default;

    // His state is ATTACK.
    virtual bool isAttacking() const = 0;
    // He has trapped the player in the first level.
    virtual bool trappedPlayerOnBarrio() const = 0;
    // The level's enemy side starts him a second after the level's enter,
    // and stops and switches him off before the level closes (an enemy
    // without a level side does neither).
    virtual void StartVuzInNewScene() {}
    virtual void PrepareVuzForChangeScene() {}
};

// The level's player placement: where the player starts in a level and how
// he is stopped before it closes.
class GameplayPlacementPort {
public:
    virtual ~GameplayPlacementPort() = default;

    virtual void StartPlayerInNewScene() = 0;
    virtual void PreparePlayerForChangeScene() = 0;
};

// The tutorial's steps, by the numbers authored scenes store.
enum class TutorialStepName {
    LOOK_AROUND = 0,
    OPEN_WINDOW = 1,
    SEARCH_MANTAS = 2,
    USE_MANTAS = 3,
    USE_WINDOW_MANTAS = 4,
    GET_OUT_WINDOW = 5,
    ON_REACH_FLOOR = 6,
    HIDE = 7,
    UNHIDE = 8,
    TAKE_MAP = 9,
    PLACE_MAP = 10,
    FIRST_TRAVEL = 11
};

class GameplayTutorialPort {
public:
    virtual ~GameplayTutorialPort() = default;

    virtual TutorialStepName currentStep() const = 0;
    virtual void OnEndStep(TutorialStepName step) = 0;
};

// The zip line the player hangs on.
class GameplayZipLinePort {
public:
    virtual ~GameplayZipLinePort() = default;

    virtual void LeaveTirolina() = 0;
};

// The carried weapons (the slingshot and the ball gun).
class GameplayWeaponsPort {
public:
    virtual ~GameplayWeaponsPort() = default;

    virtual void Shoot(PuzleItemName weapon) = 0;
    virtual void OnRechargeWithVideo(PuzleItemName weapon) = 0;
    // Back to their start state for a new run.
    virtual void ResetWeapons() = 0;
};

// The arcade machine's game.
class GameplayArcadePort {
public:
    virtual ~GameplayArcadePort() = default;

    virtual void OnWatchVideoForLifes() = 0;
};

// The slots of the running game, one set per runtime.
class GameplayPorts {
public:
    explicit GameplayPorts(engine::Runtime& /*runtime*/) {}
    static GameplayPorts& current();

    engine::PortSlot<GameplayPlayerPort> player;
    engine::PortSlot<GameplayHidingPort> hiding;
    engine::PortSlot<GameplayItemsPort> items;
    engine::PortSlot<GameplayEnemyPort> enemy;
    engine::PortSlot<GameplayPlacementPort> placement;
    engine::PortSlot<GameplayTutorialPort> tutorial;
    engine::PortSlot<GameplayZipLinePort> zipLine;
    engine::PortSlot<GameplayWeaponsPort> weapons;
    engine::PortSlot<GameplayArcadePort> arcade;
};

// The level being played, by the game manager's numbering (build indices 3
// to 8); MENU for any other scene. Without a game manager the same rule
// reads the active scene.
GameScene currentGameScene(const engine::World& world);

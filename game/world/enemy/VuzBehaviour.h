#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/LayerMask.h"
#include "game/shared/EnemyPort.h"
#include "game/shared/GameFlowTypes.h"
#include "game/world/enemy/VuzTypes.h"

namespace engine {
class Animator;
class CharacterController;
class Collider;
class Object;
class Rigidbody;
struct ControllerHit;
} // namespace engine
class ContainerBehaviour;
class KartController;
class PlayerController;
class WayPointsZoneBehaviour;
class WaypointBehaviour;

// One limb of the knock-out body and the pose it had at wake.
struct RagDollItem {
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 localpos{0.0f};
    engine::Vector3 localeuler{0.0f};
};

// Authored as {"rb": {"ref": id, "component": "Rigidbody"}}; the pose is
// recorded at wake.
template <>
struct engine::FieldCodec<RagDollItem> {
    static void assign(RagDollItem& target, const Json& value, FieldReader& reader);
};

// The enemy: a path-following agent that patrols the waypoints of the
// level's zones, hears noise, sees and chases the player, opens doors on his
// way, sleeps, can be hit and knocked out, and catches the player. A decision tick
// five times a second, the agent's path and arrival callbacks, noise reports
// and delayed calls by name drive him; he takes no input of his own. One
// enemy lives at a time: the newest loaded one replaces an older one, and he
// survives scene loads, switched off until the scene's controller starts him.
// He is the game's enemy port and hears the game's noises, the player's
// hiding and his own ladders (GameplayEvents).
class VuzBehaviour : public engine::NavAgent, public EnemyPort {
public:
    static void describe(engine::TypeBuilder<VuzBehaviour>& type);
    static engine::StaticInstance<VuzBehaviour> instance;

    void awake() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;

    // States and decisions
    void ChangeState(VuzState newState);
    void ResetVuz();
    void StartRandomWay();
    void StartRandomWay(WaypointBehaviour& wp);
    void StartFollowingLastSeenPosition();
    void StopDuringCinematic();
    void ContinueAfterCinematic();
    void BlockVuz();
    void DestroyClone();
    void OnPlayerChangedZone(WayPointsZoneBehaviour& newZone);
    void OnEnterNewZone(WayPointsZoneBehaviour& zone);
    void FinishIdle();
    void FinishLookingAround();
    engine::Routine DoingIA();
    void IA();

    // Sight and hearing
    void AddNoise(const engine::Vector3& n, float distance, const std::string& tag);
    void NoiseBySurface(const std::string& surface, float distance);
    bool CanSeePlayer();
    bool PlayerInFOV() const;
    bool CanAttackPlayerDoubleCheck();
    void OnSawPlayerHidding();
    engine::Routine NoiseRoutine();
    // His eyes: origin of the sight rays and of his voice.
    engine::Vector3 eyesPosition() const;
    // The zone the player is in; none before he entered one.
    engine::Ref<WayPointsZoneBehaviour> playerZone() const;

    // Body
    void SetAnimation(VuzAnimation newAnimation, bool forceAnimation = false);
    bool NeedCrawl();
    void CanChangeStandupState();
    void CheckDoorInFront();
    engine::Routine OpeningDoor();
    void PlayStepSound();
    // A sound of his voice at his eyes.
    void say(const std::string& sound) const;
    // The run's game mode; NORMAL without a game manager.
    static GameMode selectedGameMode();

    // Hits, knock-out, sleep and the tomb
    void OnGetHit(const std::string& tag);
    void OnGetBodyHit();
    void StartRagDollByHitOnHead();
    void StartRagdoll();
    engine::Routine FinishRagDoll(float seconds);
    void RestoreFromDead();
    void UpdateRagDollInfo();
    void SetPlayerCollisionWithBones(bool collision);
    void SnoreSound();
    void FinishSleeping();
    void MoveAfterSleep();
    void FinishHit();
    void MoveAfterHit();
    void FinishTomb();
    void MoveAfterTomb();
    void ColocarCerillas();
    void SonidoEncenderCerilla();

    // Attack
    void AttackPlayer();
    void OnEnterHiddingPlace() override;
    engine::Routine Attacking();
    void StartFreezeParticles();
    void FinishedFreezingPlayer();

    // EnemyPort
    bool canSeePlayerNow() const override { return canSeePlayer; }
    bool isGhostNow() const override { return ghost; }
    engine::Vector3 eyesPositionNow() const override { return eyesPosition(); }
    bool isFollowingPlayerNow() const override { return state == VuzState::FOLLOWING_PLAYER; }
    bool isAttackingNow() const override { return state == VuzState::ATTACK; }
    bool trappedPlayerOnBarrioNow() const override { return trappedPlayerOnBarrio; }
    bool sawPlayerHidingNow() const override { return sawPlayerHiding; }
    // Through the level's enemy side; a level without one starts nothing.
    void StartVuzInNewScene() override;
    void PrepareVuzForChangeScene() override;

    // The player he watches: the one found at wake while it lives, else the
    // current player; none when there is no player.
    PlayerController* targetPlayer() const;

    VuzAnimation animState = VuzAnimation::NONE;
    StandUpState standupState = StandUpState::STANDUP;
    VuzState state = VuzState::NONE;
    VuzTarget lastTarget = VuzTarget::NONE;
    engine::Ref<engine::Component> lastLadder;
    bool onLadder = false;
    bool trappedPlayerOnBarrio = false;
    std::vector<RagDollItem> ragdollJoints;
    engine::Vector3 lastNoisePosition{0.0f};
    engine::Ref<engine::Animator> anim;
    engine::Ref<WayPointsZoneBehaviour> currentZone;
    engine::Ref<engine::Object> eyesTrans;
    engine::Ref<engine::Object> cameraPositionCatchPlayer;
    engine::Ref<engine::Object> cameraPositionCatchPlayerCrouch;
    engine::Ref<engine::Object> freezeParticles;
    engine::Ref<ContainerBehaviour> lastDoor;
    engine::LayerMask layersToCheckifSeePlayer;
    engine::LayerMask layersToCheckDoors;
    float distanceToPlayer = 0.0f;
    float lastTimeSeenPlayer = 0.0f;
    float distanceToSeePlayer = 10.0f;
    float timeEachIAUpdate = 0.2f;
    float currentNoiseSum = 0.0f;
    float sleepTime = 40.0f;
    float predictionTime = 2.0f;
    bool canSeePlayer = false;
    bool playerInFov = false;
    bool sawPlayerHiding = false;
    bool openingDoor = false;
    bool needChangeState = false;
    bool freezingPlayer = false;
    bool ghost = false;
    bool logs = false;
    bool canChangeStandupState = true;
    std::string lastSurface;
    engine::Ref<PlayerController> player;
    engine::Ref<WaypointBehaviour> lastWaypoint;

protected:
    void onPathComputed(bool error) override;
    void onTargetReached() override;

private:
    // The game's notices he hears: noises, the player's hiding, ladders.
    void listenToTheGame();
    void onPlayerHid();

    // Body
    void installMovementHooks();
    void onCapsuleHit(const engine::ControllerHit& hit);
    void bodyStep();
    void letDoorThrough(bool through);
    void setCapsuleEnabled(bool enabled);
    double currentAnimationLength() const;
    void crossFadeTo(const std::string& animatorState);

    // Attack
    void bringPlayerOutOfHiding(PlayerController& target);

    // Hits and rests
    void painReaction();
    void enterSleep();
    void enterHit();
    void enterTomb();
    void continueAfterRest();

    // Decisions
    void enterState(VuzState newState);
    void enterIdle();
    void enterFollowingPlayer();
    void goTowards(const engine::Vector3& destination, VuzState pendingState);
    engine::Ref<WayPointsZoneBehaviour> nextPatrolZone();
    void sayOneOfAtRandom();

    // What he reads of the player
    engine::Vector3 playerTargetPoint() const;
    engine::Vector3 playerFeet() const;
    engine::Vector3 playerEyes() const;
    bool playerZoneAccessible() const;
    bool playerOnCar() const;
    // The kart the player drives; none when he is on foot or it is gone.
    const KartController* drivenKart() const;

    // Rays and voice
    bool rayHitsPlayer(const engine::Vector3& from, const engine::Vector3& to, float length,
                       bool defaultTriggers) const;
    engine::Vector3 eyesForward() const;
    bool chance(float probability) const;
    // The walk of a chase: fast walking in the gentler modes, running in the harder ones.
    static VuzAnimation chaseAnimation();
    float now() const;
    void note(const std::string& line) const;

    engine::Ref<engine::CharacterController> mover_;
    engine::Ref<engine::Collider> lastDoorCollider_;
};

/*
 * Runs the decisions of an enemy agent as a state machine. DoingIA calls IA on a timer; IA
 * refreshes distance and sight, starts or gives up the chase, and ends with the body step. A
 * journey changes state in two steps: goTowards stores the wanted state beside a new destination,
 * and onPathComputed later hands it to ChangeState, whose enterState sets movement, animation,
 * timers and lastTarget. onTargetReached then picks the next state, and delayed calls such as
 * FinishIdle lead back to StartRandomWay, which reads lastTarget to choose a zone. ResetVuz starts
 * the two routines, so the tick does not run until it has been called.
 */
#include "game/world/enemy/VuzBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameManager.h"
#include "game/interface/GameUIManager.h"
#include "game/shared/GamePorts.h"
#include "game/world/doors/ContainerBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"
#include "game/world/enemy/WayPointsZoneKinds.h"
#include "game/world/enemy/WaypointBehaviour.h"
#include "game/world/places/KartController.h"
#include "game/world/player/PlayerController.h"
#include "game/world/puzzles/PuzlesManager.h"

engine::StaticInstance<VuzBehaviour> VuzBehaviour::instance{engine::InstancePolicy::NewcomerReplaces};

namespace {

// A missing manager or missing puzzle data counts as not completed, so callers need no check of
// their own.
bool puzzleCompleted(PuzleName name)
{
    if (!PuzlesManager::instance) {
        return false;
    }
    const GamePuzle* puzle = PuzlesManager::instance->GetPuzleData(name);
    return puzle && puzle->completed;
}

} // namespace

// The strings registered here are the names that invoke, isInvoking, startRoutine and stopRoutine
// use, so a renamed entry must be renamed at those calls too. StartRandomWay has two overloads,
// and the cast picks the one without arguments.
void VuzBehaviour::describe(engine::TypeBuilder<VuzBehaviour>& type)
{
    type.base<engine::NavAgent>("NavAgent")
        .field("state", &VuzBehaviour::state)
        .field("eyesTrans", &VuzBehaviour::eyesTrans)
        .field("cameraPositionCatchPlayer", &VuzBehaviour::cameraPositionCatchPlayer)
        .field("cameraPositionCatchPlayerCrouch", &VuzBehaviour::cameraPositionCatchPlayerCrouch)
        .field("freezeParticles", &VuzBehaviour::freezeParticles)
        .field("layersToCheckifSeePlayer", &VuzBehaviour::layersToCheckifSeePlayer)
        .field("layersToCheckDoors", &VuzBehaviour::layersToCheckDoors)
        .field("distanceToSeePlayer", &VuzBehaviour::distanceToSeePlayer)
        .field("timeEachIAUpdate", &VuzBehaviour::timeEachIAUpdate)
        .field("sleepTime", &VuzBehaviour::sleepTime)
        .field("predictionTime", &VuzBehaviour::predictionTime)
        .field("logs", &VuzBehaviour::logs)
        .field("ragdollJoints", &VuzBehaviour::ragdollJoints)
        .method("ResetVuz", &VuzBehaviour::ResetVuz)
        .method("StartRandomWay", static_cast<void (VuzBehaviour::*)()>(&VuzBehaviour::StartRandomWay))
        .method("StopDuringCinematic", &VuzBehaviour::StopDuringCinematic)
        .method("ContinueAfterCinematic", &VuzBehaviour::ContinueAfterCinematic)
        .method("BlockVuz", &VuzBehaviour::BlockVuz)
        .method("DestroyClone", &VuzBehaviour::DestroyClone)
        .method("FinishIdle", &VuzBehaviour::FinishIdle)
        .method("FinishLookingAround", &VuzBehaviour::FinishLookingAround)
        .method("OnSawPlayerHidding", &VuzBehaviour::OnSawPlayerHidding)
        .method("AttackPlayer", &VuzBehaviour::AttackPlayer)
        .method("StartFreezeParticles", &VuzBehaviour::StartFreezeParticles)
        .method("FinishedFreezingPlayer", &VuzBehaviour::FinishedFreezingPlayer)
        .method("CanChangeStandupState", &VuzBehaviour::CanChangeStandupState)
        .method("PlayStepSound", &VuzBehaviour::PlayStepSound)
        .method("OnGetHit", &VuzBehaviour::OnGetHit)
        .method("OnGetBodyHit", &VuzBehaviour::OnGetBodyHit)
        .method("StartRagDollByHitOnHead", &VuzBehaviour::StartRagDollByHitOnHead)
        .method("StartRagdoll", &VuzBehaviour::StartRagdoll)
        .method("RestoreFromDead", &VuzBehaviour::RestoreFromDead)
        .method("SnoreSound", &VuzBehaviour::SnoreSound)
        .method("FinishSleeping", &VuzBehaviour::FinishSleeping)
        .method("MoveAfterSleep", &VuzBehaviour::MoveAfterSleep)
        .method("FinishHit", &VuzBehaviour::FinishHit)
        .method("MoveAfterHit", &VuzBehaviour::MoveAfterHit)
        .method("FinishTomb", &VuzBehaviour::FinishTomb)
        .method("MoveAfterTomb", &VuzBehaviour::MoveAfterTomb)
        .method("ColocarCerillas", &VuzBehaviour::ColocarCerillas)
        .method("SonidoEncenderCerilla", &VuzBehaviour::SonidoEncenderCerilla)
        .routine("FinishRagDoll", &VuzBehaviour::FinishRagDoll)
        .routine("OpeningDoor", &VuzBehaviour::OpeningDoor)
        .routine("DoingIA", &VuzBehaviour::DoingIA)
        .routine("NoiseRoutine", &VuzBehaviour::NoiseRoutine)
        .routine("Attacking", &VuzBehaviour::Attacking);
}

// ------------------------------------------------------------------ lifetime

void VuzBehaviour::awake()
{
    instance.claim(*this);
    // A child object is not marked itself, only a root is.
    if (!object().parentObject()) {
        world().keepAcrossLoads(object());
    }
    NavAgent::awake();
    anim = getComponent<engine::Animator>();
    mover_ = getComponent<engine::CharacterController>();
    // A missing mover is tolerated: the code that resizes the capsule, subscribes to its hits or
    // enables it tests mover_ first.
    if (!mover_) {
        engine::Log::warning("the enemy has no character mover", object().path());
    }
    if (!eyesTrans) {
        engine::Log::warning("the enemy has no eyes marker; he sees from his origin", object().path());
    }
    // A time before the clock's start makes him count as not having seen the player for 20 seconds
    // at time 0. ResetVuz replaces it with the current time.
    lastTimeSeenPlayer = -20.0f;
    player = world().findObjectOfType<PlayerController>(true);
    // Has to follow the lookup of mover_, because the hooks subscribe to its collision event.
    installMovementHooks();
    if (!ragdollJoints.empty()) {
        UpdateRagDollInfo();
        SetPlayerCollisionWithBones(false);
    }
    // Read once here, so a later change of mode does not reach this flag, while selectedGameMode()
    // is asked afresh at each call.
    ghost = selectedGameMode() == GameMode::GHOST;
    GamePorts::current().enemy.attach(*this, *this);
    listenToTheGame();
    object().setActive(false);
}

void VuzBehaviour::onDestroy()
{
    // Undoes the two registrations made at wake, the port and the static instance.
    GamePorts::current().enemy.detach(*this);
    instance.release(*this);
}

void VuzBehaviour::onTriggerEnter(engine::Collider& other)
{
    // Colliders that carry no zone component are ignored.
    if (const engine::Ref<WayPointsZoneBehaviour> zone = other.getComponent<WayPointsZoneBehaviour>()) {
        OnEnterNewZone(*zone);
    }
}

PlayerController* VuzBehaviour::targetPlayer() const
{
    // The reference found at wake can go stale, since he outlives scene loads and the player may
    // not. The static instance then supplies the current player.
    if (player) {
        return player.get();
    }
    return PlayerController::instance.get();
}

// ------------------------------------------------------------------- control

void VuzBehaviour::ResetVuz()
{
    // Tested before the state is overwritten below. ChangeState would also refuse to leave DEAD,
    // which is why this method writes the state directly.
    if (state == VuzState::DEAD) {
        RestoreFromDead();
    }
    if (mover_) {
        mover_->setEnabled(true);
    }
    // Old timers and routines go first. Cancelled later, this would also remove the FinishIdle
    // call that the change to IDLE schedules, and he would stay idle.
    cancelInvoke();
    stopAllRoutines();
    lastDoor = {};
    sawPlayerHiding = false;
    // The delayed call that sets this flag back was just cancelled. Left false, it would keep him
    // from changing posture again.
    canChangeStandupState = true;
    lastTimeSeenPlayer = now();
    onLadder = false;
    stopTraversingLink();
    // Clearing the animation lifts the lock that ATTACK puts on SetAnimation, and keeps the IDLE
    // request below from being dropped as a repeat.
    animState = VuzAnimation::NONE;
    standupState = StandUpState::STANDUP;
    state = VuzState::NONE;
    // nextPatrolZone yields no zone for NONE, so a definite value is needed before the first idle
    // ends.
    lastTarget = VuzTarget::RANDOM;
    // Also closes an interrupted door opening: if openingDoor is still set, ChangeState clears it
    // and restores the door's collision through lastDoorCollider_, which is not cleared above.
    ChangeState(VuzState::IDLE);
    startRoutine("DoingIA");
    startRoutine("NoiseRoutine");
}

void VuzBehaviour::StopDuringCinematic()
{
    // Halts movement alone; the state, the timers and the decision tick carry on.
    setCanMove(false);
}

void VuzBehaviour::ContinueAfterCinematic()
{
    setCanMove(true);
}

void VuzBehaviour::BlockVuz()
{
    // Timers are not cancelled here, but FinishIdle and FinishLookingAround test the state and do
    // nothing in NONE. ResetVuz is the way back, as it starts the routines again.
    stopAllRoutines();
    state = VuzState::NONE;
    setCanMove(false);
}

void VuzBehaviour::DestroyClone()
{
    world().destroy(object());
}

void VuzBehaviour::OnPlayerChangedZone(WayPointsZoneBehaviour& /*newZone*/) {}

void VuzBehaviour::OnEnterNewZone(WayPointsZoneBehaviour& zone)
{
    // With the puzzle done and no chase under way, entering this kind of zone sends him to the
    // first waypoint in the list whose state is TOMB. The early return leaves currentZone at the
    // previous zone. Without such a waypoint the entry is handled like that of another zone.
    if (dynamic_cast<VuzDadZoneBehaviour*>(&zone) && state != VuzState::FOLLOWING_PLAYER &&
        puzzleCompleted(PuzleName::COLOCAR_VELAS)) {
        for (const engine::Ref<WaypointBehaviour>& wp : zone.wps) {
            if (wp && wp->state == VuzState::TOMB) {
                StartRandomWay(*wp);
                return;
            }
        }
    }
    // nextPatrolZone starts from this zone when it looks for a connected one.
    currentZone = engine::Ref<WayPointsZoneBehaviour>{zone};
    const engine::Ref<WayPointsZoneBehaviour> zoneOfPlayer = playerZone();
    if (zoneOfPlayer && VuzSceneController::AreConnectedZones(zone, *zoneOfPlayer)) {
        note("esconderse!!");
    }
}

// ----------------------------------------------------------------- decisions

engine::Routine VuzBehaviour::DoingIA()
{
    // The path search is switched on after a quarter of a second, before the first decision. The
    // interval is read anew in each round, so a changed timeEachIAUpdate takes effect at the next
    // wait.
    co_await engine::wait::seconds(0.25);
    setCanSearch(true);
    while (true) {
        IA();
        co_await engine::wait::seconds(timeEachIAUpdate);
    }
}

// One decision tick. In a busy state or without a player it returns early, which skips the body
// step too, so posture and doors are not looked at then.
void VuzBehaviour::IA()
{
    if (isVuzBusyState(state)) {
        return;
    }
    PlayerController* target = targetPlayer();
    if (!target) {
        return;
    }
    distanceToPlayer = glm::distance(feetPosition(), playerTargetPoint());
    canSeePlayer = CanSeePlayer();
    playerInFov = PlayerInFOV();
    // Starting a chase takes both a clear view and the player inside the field of view. Once it
    // runs, canSeePlayer alone keeps it going.
    if (playerInFov && canSeePlayer && state != VuzState::FOLLOWING_PLAYER) {
        ChangeState(VuzState::FOLLOWING_PLAYER);
    }
    if (state == VuzState::FOLLOWING_PLAYER) {
        // At a distance of 1.6 a player in the kart can be caught and one on foot cannot. The
        // double check is required on foot but not in the kart.
        const float range = playerOnCar() ? 1.7f : 1.5f;
        if (canSeePlayer) {
            setDestination(playerFeet());
            if (distanceToPlayer < range && (CanAttackPlayerDoubleCheck() || playerOnCar())) {
                AttackPlayer();
            }
        } else {
            // A climbing player is pursued for up to 6 seconds without sight. The longer time
            // stays until the next entry into the chase draws a new one.
            if (target->onLadder) {
                predictionTime = 6.0f;
            }
            // Until the time runs out he is still steered to the player's real position. With
            // lastTimeSeenPlayer at 10 and predictionTime at 2, that holds up to 12; after it he
            // walks to one last point, or idles if the player's zone is not accessible.
            if (now() - lastTimeSeenPlayer > predictionTime) {
                if (playerZoneAccessible()) {
                    StartFollowingLastSeenPosition();
                } else {
                    ChangeState(VuzState::IDLE);
                }
            } else {
                setDestination(playerFeet());
            }
        }
    }
    bodyStep();
}

// First half of a state change. The state already reads as the pending one, but its speed,
// animation and timers are applied when onPathComputed finds needChangeState set and calls
// ChangeState.
void VuzBehaviour::goTowards(const engine::Vector3& destination, VuzState pendingState)
{
    renewDestination(destination);
    needChangeState = true;
    state = pendingState;
}

void VuzBehaviour::StartFollowingLastSeenPosition()
{
    // The target is the player's position at the moment of this call and is not updated on the
    // way.
    goTowards(playerFeet(), VuzState::FOLLOWING_LAST_SEEN_POSITION);
}

// Chooses by what he was last after. After a chase, a noise or a last seen position he stays near
// and takes a connected zone; entering RANDOM_WAY then sets lastTarget to RANDOM, so the patrol
// after that may go to any zone. An empty result means no choice could be made.
engine::Ref<WayPointsZoneBehaviour> VuzBehaviour::nextPatrolZone()
{
    const VuzSceneController* scene = VuzSceneController::instance.get();
    // Captures the scene pointer before it is tested, which works because the lambda is not called
    // until after the null check below. Before he has entered a zone there is nothing to connect
    // from, so any zone will do.
    const auto connected = [this, scene]() -> engine::Ref<WayPointsZoneBehaviour> {
        if (!currentZone) {
            return scene->GetRandomZone();
        }
        return scene->GetRandomZoneConnection(*currentZone);
    };
    if (!scene) {
        engine::Log::warning("no enemy scene controller to choose a zone from", object().path());
        return {};
    }
    switch (lastTarget) {
    case VuzTarget::PLAYER:
        if (chance(0.2f)) {
            say("vuz_rude_laugh");
        }
        return connected();
    case VuzTarget::RANDOM: {
        engine::Ref<WayPointsZoneBehaviour> zone = scene->GetRandomZone();
        // The two draws are independent, so both sounds can start together, in about 3 of 100
        // cases (0.15 times 0.2).
        if (chance(0.15f)) {
            say("vuz_talk");
        }
        if (chance(0.2f)) {
            say("vuz_singing");
        }
        return zone;
    }
    case VuzTarget::NOISE:
        if (chance(0.15f)) {
            say("vuz_talk");
        }
        if (chance(0.15f)) {
            say("vuz_singing");
        }
        return connected();
    case VuzTarget::LAST_SEEN_PLAYER_POSITION: {
        engine::Ref<WayPointsZoneBehaviour> zone = connected();
        sayOneOfAtRandom();
        return zone;
    }
    case VuzTarget::NONE:
    case VuzTarget::DOOR:
    case VuzTarget::SLEEP:
        break;
    }
    // StartRandomWay takes this empty reference as a reason to stop, leaving state and destination
    // as they are.
    return {};
}

// The first sound that wins its draw ends the loop, so at most one is heard. Some sound comes in
// about 18.5 percent of calls (1 minus 0.95 to the fourth power), and the earlier entries are
// slightly favoured.
void VuzBehaviour::sayOneOfAtRandom()
{
    for (const char* sound : {"vuz_talk", "vuz_rude_talk", "vuz_laugh", "vuz_rude_laugh"}) {
        if (chance(0.05f)) {
            say(sound);
            return;
        }
    }
}

void VuzBehaviour::StartRandomWay()
{
    const engine::Ref<WayPointsZoneBehaviour> zone = nextPatrolZone();
    if (!zone) {
        note("zone is null");
        return;
    }
    const engine::Ref<WaypointBehaviour> wp = zone->GetRandomWayPoint();
    if (!wp) {
        // An empty zone and no last waypoint: he idles and tries again.
        engine::Log::warning("the zone " + zone->object().name() + " has no waypoint for the enemy",
                             object().path());
        // Entering IDLE schedules the retry itself. When he is idle already, the call is scheduled
        // here, 3 seconds ahead, unless one is pending.
        if (state != VuzState::IDLE) {
            ChangeState(VuzState::IDLE);
        } else if (!isInvoking("FinishIdle")) {
            invoke("FinishIdle", 3.0);
        }
        return;
    }
    StartRandomWay(*wp);
}

void VuzBehaviour::StartRandomWay(WaypointBehaviour& wp)
{
    // Kept for the arrival: onTargetReached reads the waypoint's state to decide what he does
    // there.
    lastWaypoint = engine::Ref<WaypointBehaviour>{wp};
    note("StartRandomWay: " + wp.object().name());
    goTowards(wp.transform().position(), VuzState::RANDOM_WAY);
}

void VuzBehaviour::FinishIdle()
{
    // The delayed call may come after he has left IDLE, for instance to chase the player, and must
    // not pull him back to patrol.
    if (state == VuzState::IDLE) {
        StartRandomWay();
    } else {
        note("no está en idle");
    }
}

void VuzBehaviour::FinishLookingAround()
{
    if (state != VuzState::LOOKING_AROUND) {
        return;
    }
    // About three times in ten he idles first; otherwise he moves on at once.
    if (chance(0.3f)) {
        ChangeState(VuzState::IDLE);
    } else {
        StartRandomWay();
    }
}

// The gate for state changes. ATTACK and DEAD cannot be left through it; code that ends them has
// to write the state itself, as ResetVuz does.
void VuzBehaviour::ChangeState(VuzState newState)
{
    if (state == VuzState::ATTACK || state == VuzState::DEAD) {
        return;
    }
    // The door routine is cut off before it can tidy up, so its flag and the door's collision are
    // restored here. Otherwise CheckDoorInFront would refuse further doors.
    if (openingDoor) {
        openingDoor = false;
        letDoorThrough(false);
        stopRoutine("OpeningDoor");
    }
    // With the player in plain view he does not stop to search but sets off on a patrol leg. The
    // second remark is drawn when the first fails, so its chance is 0.7 times 0.3, or 21 percent.
    if (newState == VuzState::LOOKING_AROUND && canSeePlayer && playerInFov) {
        StartRandomWay();
        if (chance(0.3f)) {
            say("vuz_rude_laugh");
        } else if (chance(0.3f)) {
            say("vuz_rude_talk");
        }
        return;
    }
    // Drops a change still waiting for its path. Without this, every later path, such as the
    // repeated ones of a chase, would enter the state again.
    needChangeState = false;
    state = newState;
    // Ends tweens on his transform, among them the turn towards a ladder that bodyStep starts.
    engine::Runtime::current()->service<engine::TweenManager>().killAll(transform());
    note("ChangeState: " + engine::enumName(newState));
    enterState(newState);
}

void VuzBehaviour::enterState(VuzState newState)
{
    switch (newState) {
    case VuzState::IDLE:
        enterIdle();
        break;
    case VuzState::LOOKING_AROUND:
        setCanMove(false);
        setEndReachedDistance(0.3f);
        SetAnimation(VuzAnimation::LOOKING);
        // Entering the state again keeps the running timer instead of adding a second one.
        if (!isInvoking("FinishLookingAround")) {
            invoke("FinishLookingAround", 3.0);
        }
        break;
    case VuzState::FOLLOWING_PLAYER:
        enterFollowingPlayer();
        break;
    case VuzState::FOLLOWING_LAST_SEEN_POSITION:
        setCanMove(true);
        setEndReachedDistance(0.3f);
        lastTarget = VuzTarget::LAST_SEEN_PLAYER_POSITION;
        SetAnimation(selectedGameMode() == GameMode::NORMAL ? VuzAnimation::WALK_FAST : VuzAnimation::RUN);
        break;
    case VuzState::FOLLOWING_LAST_HEARD_POSITION:
        setCanMove(true);
        setEndReachedDistance(0.6f);
        lastTarget = VuzTarget::NOISE;
        if (chance(0.5f * 0.2f)) {
            say("vuz_laugh");
        }
        SetAnimation(VuzAnimation::WALK_FAST);
        break;
    case VuzState::SLEEP:
        enterSleep();
        break;
    case VuzState::HIT:
        enterHit();
        break;
    case VuzState::TOMB:
        enterTomb();
        break;
    case VuzState::RANDOM_WAY:
        setStopped(false);
        setCanMove(true);
        setEndReachedDistance(0.3f);
        lastTarget = VuzTarget::RANDOM;
        SetAnimation(VuzAnimation::WALK);
        break;
    default:
        break;
    }
}

void VuzBehaviour::enterIdle()
{
    setCanMove(false);
    setEndReachedDistance(0.3f);
    SetAnimation(VuzAnimation::IDLE);
    // A pending timer is kept, and no new voice line is drawn.
    if (isInvoking("FinishIdle")) {
        return;
    }
    // In 15 percent of cases he talks or sings and the idle lasts 12 seconds; otherwise it is a
    // short one.
    if (chance(0.15f)) {
        say(chance(0.5f) ? "vuz_talk" : "vuz_singing");
        invoke("FinishIdle", 12.0);
    } else {
        invoke("FinishIdle", static_cast<double>(engine::Runtime::current()->random().range(3, 5)));
    }
}

void VuzBehaviour::enterFollowingPlayer()
{
    setCanMove(true);
    setEndReachedDistance(0.3f);
    // Drawn anew on each entry, so how long he pursues without sight varies, and a value raised
    // for a ladder is replaced.
    predictionTime = engine::Runtime::current()->random().range(1.5f, 3.0f);
    SetAnimation(chaseAnimation());
    if (chance(0.5f)) {
        say(distanceToPlayer < 4.0f ? "vuz_rude_laugh" : "vuz_laugh");
    }
    lastTarget = VuzTarget::PLAYER;
}

// ----------------------------------------------------------- agent callbacks

void VuzBehaviour::onPathComputed(bool error)
{
    // A path that arrives late must not disturb a busy state.
    if (isVuzBusyState(state)) {
        return;
    }
    if (error) {
        note("Ha fallado calcular el path para el desiredState:" + engine::enumName(state));
        return;
    }
    // Second half of goTowards: state already holds the pending value and is now entered properly.
    // After an error this is not reached, and the state stays pending.
    if (needChangeState) {
        ChangeState(state);
    }
}

void VuzBehaviour::onTargetReached()
{
    // Halts him in busy states as well. The state chosen below switches movement on again if it
    // needs it.
    setCanMove(false);
    if (isVuzBusyState(state)) {
        return;
    }
    note("On Target Reached: " + engine::enumName(state));
    switch (state) {
    // Arriving without an attack ends the chase, and he returns to patrol.
    case VuzState::FOLLOWING_PLAYER:
        StartRandomWay();
        break;
    case VuzState::FOLLOWING_LAST_SEEN_POSITION:
    case VuzState::FOLLOWING_LAST_HEARD_POSITION:
        ChangeState(VuzState::LOOKING_AROUND);
        break;
    case VuzState::RANDOM_WAY:
        if (!lastWaypoint) {
            engine::Log::warning("the waypoint of the patrol leg is gone; he idles and patrols on",
                                 object().path());
        }
        // A patrol leg ends in whatever state its waypoint carries. The waypoint may be gone by
        // then, and IDLE keeps the patrol going through its timer.
        ChangeState(lastWaypoint ? lastWaypoint->state : VuzState::IDLE);
        break;
    default:
        break;
    }
}

// -------------------------------------------------------- what he reads of the player

engine::Vector3 VuzBehaviour::playerFeet() const
{
    // Without a player his own feet are returned, so a destination taken from here leaves him
    // where he stands.
    const PlayerController* target = targetPlayer();
    if (!target) {
        return feetPosition();
    }
    return target->feetPosition ? target->feetPosition->transform().position()
                                : target->transform().position();
}

engine::Vector3 VuzBehaviour::playerEyes() const
{
    const PlayerController* target = targetPlayer();
    if (!target) {
        return eyesPosition();
    }
    return target->eyes ? target->eyes->transform().position() : target->transform().position();
}

// Distance is measured to the kart while the player drives it, and to the player's feet otherwise,
// also when the kart itself is gone.
engine::Vector3 VuzBehaviour::playerTargetPoint() const
{
    if (const KartController* kart = drivenKart()) {
        return kart->transform().position();
    }
    return playerFeet();
}

const KartController* VuzBehaviour::drivenKart() const
{
    return playerOnCar() ? KartController::instance.get() : nullptr;
}

bool VuzBehaviour::playerOnCar() const
{
    const PlayerController* target = targetPlayer();
    return target && target->onCar;
}

engine::Ref<WayPointsZoneBehaviour> VuzBehaviour::playerZone() const
{
    const PlayerController* target = targetPlayer();
    return target ? target->currentZone.as<WayPointsZoneBehaviour>() : engine::Ref<WayPointsZoneBehaviour>{};
}

bool VuzBehaviour::playerZoneAccessible() const
{
    // A player in no zone (a level without zones) is not kept from view.
    const engine::Ref<WayPointsZoneBehaviour> zone = playerZone();
    return !zone || zone->IsAccesible();
}

// ------------------------------------------------------------------- helpers

engine::Vector3 VuzBehaviour::eyesPosition() const
{
    return eyesTrans ? eyesTrans->transform().position() : transform().position();
}

engine::Vector3 VuzBehaviour::eyesForward() const
{
    return eyesTrans ? eyesTrans->transform().forward() : transform().forward();
}

void VuzBehaviour::say(const std::string& sound) const
{
    engine::Runtime::current()->service<engine::AudioManager>().play3D(sound, eyesPosition(), 1.0f);
}

GameMode VuzBehaviour::selectedGameMode()
{
    return GameManager::instance ? GameManager::instance->selectedGameMode : GameMode::NORMAL;
}

VuzAnimation VuzBehaviour::chaseAnimation()
{
    const GameMode mode = selectedGameMode();
    return mode == GameMode::GHOST || mode == GameMode::NORMAL ? VuzAnimation::WALK_FAST : VuzAnimation::RUN;
}

// Succeeds when the draw lies above 1 minus the probability: with draws between 0 and 1, a chance
// of 0.2 needs more than 0.8.
bool VuzBehaviour::chance(float probability) const
{
    return engine::Runtime::current()->random().value() > 1.0f - probability;
}

float VuzBehaviour::now() const
{
    return static_cast<float>(engine::Runtime::current()->time().time());
}

void VuzBehaviour::note(const std::string& line) const
{
    if (logs) {
        engine::Log::info(line, object().name());
    }
}

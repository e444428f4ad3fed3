// What interrupts the enemy: head and body hits of thrown things, the
// knock-out into a ragdoll body and the recovery from it.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/interface/MessagesManager.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"
#include "game/world/player/PlayerController.h"

// Only "rb" is taken from data. The limb's localeuler and localpos are recorded by
// UpdateRagDollInfo.
void engine::FieldCodec<RagDollItem>::assign(RagDollItem& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a ragdoll limb is {\"rb\": {\"ref\": id}}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "rb") {
            FieldCodec<Ref<Rigidbody>>::assign(target.rb, member, reader);
        } else {
            reader.fail("unknown ragdoll limb key \"" + key + "\"");
        }
    }
}

namespace {

engine::AudioManager& audio()
{
    return engine::Runtime::current()->service<engine::AudioManager>();
}

} // namespace

void VuzBehaviour::painReaction()
{
    // Stopped before the cry, so that what was already playing on the bus doesn't run on under it.
    audio().stopBus("VUZ");
    say("vuz_pain");
}

void VuzBehaviour::OnGetHit(const std::string& tag)
{
    // While he is down or already reacting, further hits are dropped before the cry, so several
    // quick throws don't restart it.
    if (state == VuzState::DEAD || state == VuzState::HIT) {
        return;
    }
    painReaction();
    // Tested before the crouch check, so a tennis ball knocks him out even in the middle of
    // standing up. During ATTACK he only cries, because StartRagdoll returns at once in that
    // state.
    if (tag == "BolaTenis") {
        StartRagDollByHitOnHead();
        return;
    }
    if (standupState == StandUpState::CROUCH) {
        return;
    }
    switch (state) {
    case VuzState::ATTACK:
        break;
    case VuzState::SLEEP:
        lastTarget = VuzTarget::NOISE;
        // The pending timed calls go first; otherwise FinishSleeping would run again later, when
        // he is already awake and doing something else.
        cancelInvoke("FinishSleeping");
        cancelInvoke("SnoreSound");
        FinishSleeping();
        break;
    case VuzState::TOMB:
        lastTarget = VuzTarget::NOISE;
        cancelInvoke("FinishTomb");
        FinishTomb();
        break;
    default:
        // On a ladder or a link the cry is all that happens, and he finishes the crossing in his
        // current state.
        if (!onLadder && !traversingLink()) {
            ChangeState(VuzState::HIT);
        }
        break;
    }
}

void VuzBehaviour::OnGetBodyHit()
{
    if (state == VuzState::DEAD || state == VuzState::HIT) {
        return;
    }
    painReaction();
    // A body hit gives the player away: unless he is a ghost or already in pursuit, he sets off
    // for the last seen position.
    if (!ghost && state != VuzState::FOLLOWING_PLAYER) {
        StartFollowingLastSeenPosition();
    }
}

void VuzBehaviour::StartRagDollByHitOnHead()
{
    if (state == VuzState::SLEEP) {
        lastTarget = VuzTarget::NOISE;
        cancelInvoke("FinishSleeping");
        cancelInvoke("SnoreSound");
    } else if (state == VuzState::TOMB) {
        lastTarget = VuzTarget::NOISE;
        cancelInvoke("FinishTomb");
    }
    StartRagdoll();
}

void VuzBehaviour::StartRagdoll()
{
    // An attack under way is never broken by a knock-out, whichever caller asks for it.
    if (state == VuzState::ATTACK) {
        return;
    }
    if (state != VuzState::DEAD) {
        // A call while he is already DEAD keeps the earlier sleepTime, and the wait below starts
        // over with it.
        sleepTime = 60.0f;
    }
    audio().stopAt(object());
    PlayerController* target = targetPlayer();
    if (target && target->knowFollowedByEnemie) {
        target->OnStopChasingMusic();
    }
    if (state != VuzState::HIT) {
        audio().play3D("hit_strong", transform().position(), 1.0f);
    }
    if (MessagesManager::instance) {
        MessagesManager::instance->ShowLocalizedMessage("message_hit_vuz", 10.0f);
    }
    // The animator has to let go of the limbs before physics moves them; RestoreFromDead enables
    // it again.
    if (anim) {
        anim->setEnabled(false);
    }
    engine::Runtime::current()->service<engine::TweenManager>().killAll(transform());
    setCanMove(false);
    // Ends his running routines and timed calls, so none of them moves him or changes his state
    // while he lies there. This must stay ahead of starting FinishRagDoll below, which it would
    // otherwise stop as well.
    stopAllRoutines();
    cancelInvoke();
    state = VuzState::DEAD;
    note("StartRagdoll");
    // The capsule goes off before the limb colliders come on, so that the body isn't pushed about
    // by its own capsule.
    setCapsuleEnabled(false);
    for (const RagDollItem& limb : ragdollJoints) {
        if (limb.rb) {
            if (const engine::Ref<engine::Collider> collider = limb.rb->getComponent<engine::Collider>()) {
                collider->setEnabled(true);
            }
        }
    }
    // A second pass, so that all limb colliders are on before the first limb is released to
    // physics. Released in the first pass, a limb could move while its neighbours still had no
    // active collider.
    for (const RagDollItem& limb : ragdollJoints) {
        if (limb.rb) {
            limb.rb->setKinematic(false);
            limb.rb->setCollisionDetection(engine::CollisionDetection::Continuous);
        }
    }
    SetPlayerCollisionWithBones(true);
    stopRoutine("FinishRagDoll");
    startRoutine("FinishRagDoll", engine::MethodArgument{sleepTime});
}

// Brings him back once the wait is over: body first, then memory, then state. The time of the last
// sighting is set to now, so the spell on the ground doesn't count as time without seeing the
// player. DoingIA is started anew because StartRagdoll stopped all routines.
engine::Routine VuzBehaviour::FinishRagDoll(float seconds)
{
    co_await engine::wait::seconds(seconds);
    RestoreFromDead();
    lastDoor = {};
    sawPlayerHiding = false;
    lastTimeSeenPlayer = now();
    state = VuzState::NONE;
    animState = VuzAnimation::NONE;
    ChangeState(VuzState::IDLE);
    startRoutine("DoingIA");
}

// Moves the enemy to where his body came to rest, then puts the limbs back into their recorded
// pose. The ray must start from the first limb before that pose is restored, since afterwards the
// limb no longer marks the spot where he fell.
void VuzBehaviour::RestoreFromDead()
{
    setCapsuleEnabled(true);
    const engine::Rigidbody* firstLimb = ragdollJoints.empty() ? nullptr : ragdollJoints.front().rb.get();
    std::optional<engine::RaycastHit> ground;
    if (firstLimb) {
        // Reaches 1 unit down: a limb 0.4 above the floor finds it, one hanging 1.5 above finds
        // nothing and he goes to a random start position.
        ground = engine::Runtime::current()->service<engine::Physics>().raycast(
            firstLimb->transform().position(), -engine::math::up, 1.0f, layersToCheckDoors,
            engine::QueryTriggers::Collide);
    }
    if (ground) {
        transform().setPosition(ground->point);
    } else if (VuzSceneController::instance && !VuzSceneController::instance->startPositions.empty()) {
        const auto& places = VuzSceneController::instance->startPositions;
        const int pick = engine::Runtime::current()->random().range(0, static_cast<int>(places.size()));
        // An empty entry in the list leaves him where he is.
        if (const engine::Ref<engine::Object>& place = places[static_cast<std::size_t>(pick)]) {
            transform().setPosition(place->transform().position());
        }
    } else {
        engine::Log::warning("no ground below the knocked-out enemy and no start position", object().path());
    }
    // Read after the move, so the simulated position follows him to the new place instead of
    // pulling him back to the old one.
    setSimulatedPosition(feetPosition());
    if (anim) {
        anim->setEnabled(true);
    }
    for (RagDollItem& limb : ragdollJoints) {
        if (limb.rb) {
            limb.rb->transform().setLocalEulerAngles(limb.localeuler);
            limb.rb->transform().setLocalPosition(limb.localpos);
            limb.rb->setKinematic(true);
        }
    }
    SetPlayerCollisionWithBones(false);
    SetAnimation(VuzAnimation::IDLE);
}

// Records the pose that RestoreFromDead puts back, so it must run while the limbs are in their
// normal pose. Called with the body on the ground, it would make the fallen pose the one he gets
// up in.
void VuzBehaviour::UpdateRagDollInfo()
{
    for (RagDollItem& limb : ragdollJoints) {
        if (!limb.rb) {
            continue;
        }
        limb.localeuler = limb.rb->transform().localEulerAngles();
        limb.localpos = limb.rb->transform().localPosition();
        limb.rb->setKinematic(true);
        limb.rb->setCollisionDetection(engine::CollisionDetection::Discrete);
    }
}

// Works on whole layers, so it holds for everything on them, not just this enemy's limbs. The
// physics call takes "ignore", hence the negation. If either layer name is unknown, nothing
// changes.
void VuzBehaviour::SetPlayerCollisionWithBones(bool collision)
{
    const int bones = engine::LayerMask::nameToLayer("VuzBone");
    const int playerLayer = engine::LayerMask::nameToLayer("Player");
    if (bones < 0 || playerLayer < 0) {
        return;
    }
    engine::Runtime::current()->service<engine::Physics>().ignoreLayerCollision(bones, playerLayer,
                                                                                !collision);
}

// The enemy's body: how a requested animation sets the animator, the
// capsule and the walking speed; his posture under low obstacles, his pose
// on ladders, the doors he opens on his way, what his capsule touches and
// his footsteps.

#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameManager.h"
#include "game/interface/GameUIManager.h"
#include "game/world/doors/ContainerBehaviour.h"
#include "game/world/doors/DoubleDoor.h"
#include "game/world/doors/OneDirectionDoor.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzBodyParts.h"
#include "game/world/player/StepSounds.h"

namespace {

// What one animation asks of the body. An empty speed differs from 0.0: the first keeps the
// current speed, the second stops him.
struct Pose {
    std::optional<float> speed; // none: unchanged
    std::string animatorState;  // empty: none
};

// Height and centre belong together: the standing pair spans about -0.03 to 1.53 on the capsule's
// own axis, the crouched pair 0.08 to 0.48. Changing one value alone would lift or sink the lower
// end.
struct Capsule {
    float height;
    float centre;
};

constexpr Capsule kStanding{1.55f, 0.75f};
constexpr Capsule kCrouched{0.4f, 0.28f};

// Animations without a speed rely on setCanMove to hold him still. The speed set earlier survives
// them, so IDLE after WALK leaves 0.7 in place.
Pose standingPose(VuzAnimation animation)
{
    switch (animation) {
    case VuzAnimation::IDLE:
        return {std::nullopt, "idle_normal"};
    case VuzAnimation::RUN:
        return {2.8f, "run"};
    case VuzAnimation::WALK:
        return {0.7f, "walk_slow"};
    case VuzAnimation::WALK_FAST:
        return {1.5f, "walk_fast"};
    case VuzAnimation::ATTACK:
        return {std::nullopt, "attack"};
    case VuzAnimation::OPENING:
        return {std::nullopt, "open_single_door"};
    case VuzAnimation::LOOKING:
        return {std::nullopt, "idle_look"};
    case VuzAnimation::SLEEP:
        return {0.0f, "start_sleep"};
    case VuzAnimation::HIT:
        return {0.0f, "start_hit"};
    case VuzAnimation::STAIRS_UP:
        return {1.5f, "stairs_up"};
    case VuzAnimation::STAIRS_DOWN:
        return {1.5f, "stairs_down"};
    case VuzAnimation::TOMB:
        return {0.0f, "use_tomb"};
    // An animation not listed changes neither speed nor animator state.
    default:
        return {};
    }
}

// Several standing animations share one crouched clip. Stairs and the tomb have no crouched form
// and fall to the empty pose; bodyStep makes him stand before it asks for stairs.
Pose crouchedPose(VuzAnimation animation)
{
    switch (animation) {
    case VuzAnimation::IDLE:
    case VuzAnimation::OPENING:
    case VuzAnimation::LOOKING:
    case VuzAnimation::HIT:
        // Of these four, HIT alone stops him. The explicit optional type gives both branches of
        // the conditional a common type.
        return {animation == VuzAnimation::HIT ? std::optional<float>{0.0f} : std::nullopt, "idle_crouch"};
    case VuzAnimation::RUN:
        return {VuzBehaviour::selectedGameMode() == GameMode::EXTREME ? 1.5f : 0.8f, "walk_crouch"};
    case VuzAnimation::WALK:
    case VuzAnimation::WALK_FAST:
        return {0.8f, "walk_crouch"};
    case VuzAnimation::ATTACK:
        return {std::nullopt, "attack_crouch"};
    case VuzAnimation::SLEEP:
        return {0.0f, "start_sleep"};
    default:
        return {};
    }
}

} // namespace

// Applies an animation to capsule, speed and animator together, for the current posture. ATTACK
// locks it even against forced calls, until animState is written directly. Unforced calls are
// dropped when they repeat the animation or while he is on a ladder, so a state change cannot
// replace the climbing pose.
void VuzBehaviour::SetAnimation(VuzAnimation newAnimation, bool forceAnimation)
{
    if (animState == VuzAnimation::ATTACK) {
        return;
    }
    if (!forceAnimation && (newAnimation == animState || onLadder)) {
        return;
    }
    animState = newAnimation;
    const bool standing = standupState == StandUpState::STANDUP;
    const Capsule capsule = standing ? kStanding : kCrouched;
    if (mover_) {
        mover_->setHeight(capsule.height);
        mover_->setCenter(engine::Vector3{0.0f, capsule.centre, 0.0f});
    }
    Pose pose = standing ? standingPose(newAnimation) : crouchedPose(newAnimation);
    // The crouched pose uses its idle clip for opening, so the double door variant applies to
    // standing alone.
    if (standing && newAnimation == VuzAnimation::OPENING && lastDoor.as<DoubleDoor>()) {
        pose.animatorState = "open_doubledoor";
    }
    // Tests whether a speed is present, not whether it is nonzero, so the 0.0 of SLEEP, HIT and
    // TOMB is applied.
    if (pose.speed) {
        setMaxSpeed(*pose.speed);
    }
    if (!pose.animatorState.empty()) {
        crossFadeTo(pose.animatorState);
    }
    if (newAnimation == VuzAnimation::LOOKING && chance(0.25f)) {
        say("vuz_look");
    }
}

// ------------------------------------------------------------ movement steps

void VuzBehaviour::installMovementHooks()
{
    // During a cut-scene his steps are dropped; knocked out, the body lies
    // where it fell and the agent follows it.
    movementStep = [](const engine::Vector3&, const engine::Vector3&) {
        return !(GameUIManager::instance && GameUIManager::instance->cutSceneEnabled);
    };
    finalPosition = [this](const engine::Vector3&, const engine::Quaternion&) {
        // False leaves the final position to the agent; true reports that it has been set here.
        if (state != VuzState::DEAD) {
            return false;
        }
        setSimulatedPosition(feetPosition());
        return true;
    };
    // The handler captures this, so the subscription is tied to lifetime().
    if (mover_) {
        mover_->colliderHit.subscribe([this](const engine::ControllerHit& hit) { onCapsuleHit(hit); },
                                      lifetime());
    }
}

void VuzBehaviour::onCapsuleHit(const engine::ControllerHit& hit)
{
    if (!hit.object) {
        return;
    }
    // PlayStepSound reads this tag, so the latest contact decides how the next step sounds.
    lastSurface = hit.object->tag();
    if (hit.object->compareTag("Kart")) {
        vuzStruckByKart(*this, false);
    }
    engine::Rigidbody* body = hit.rigidbody.get();
    // Pushes movable bodies touched above foot level, so what he stands on gets no shove.
    // VelocityChange ignores mass: light and heavy objects receive the same 0.15.
    if (body && !body->isKinematic() && hit.point.y > feetPosition().y &&
        hit.object->compareTag("Pushable")) {
        const engine::Vector3 forward = glm::normalize(transform().forward());
        body->addForceAtPosition(forward * 0.15f, hit.point, engine::ForceMode::VelocityChange);
    }
}

void VuzBehaviour::PlayStepSound()
{
    const std::string sound = stepSoundFor(lastSurface);
    // A surface with no sound of its own stays silent.
    if (sound.empty()) {
        return;
    }
    engine::Runtime::current()->service<engine::AudioManager>().play3D(sound, feetPosition(), 1.0f);
}

// ------------------------------------------------- posture, ladders and doors

void VuzBehaviour::bodyStep()
{
    if (canChangeStandupState && !traversingLink() && !onLadder) {
        const bool crawl = NeedCrawl();
        const bool standing = standupState == StandUpState::STANDUP;
        // Equal values mean that posture and need disagree: standing with a need to crawl, or
        // crouched with none. The flag then blocks a further change for 2 seconds, which keeps him
        // from flickering at the edge of an obstacle.
        if (crawl == standing) {
            canChangeStandupState = false;
            invoke("CanChangeStandupState", 2.0);
            standupState = crawl ? StandUpState::CROUCH : StandUpState::STANDUP;
            // Forced because the animation stays the same while the posture changes. A WALK goes
            // from walk_slow at 0.7 to walk_crouch at 0.8, and the capsule shrinks with it.
            SetAnimation(animState, true);
        }
    }
    if (traversingLink() && onLadder && lastLadder) {
        // The agent must not turn him while he climbs; the tween below faces him along the ladder.
        // It runs once per climb, as the stairs animation then marks it as started.
        setUpdateRotation(false);
        if (animState != VuzAnimation::STAIRS_UP && animState != VuzAnimation::STAIRS_DOWN) {
            standupState = StandUpState::STANDUP;
            const float heading = lastLadder->transform().eulerAngles().y;
            engine::Runtime::current()
                ->service<engine::TweenManager>()
                .rotate(transform(), engine::Vector3{0.0f, heading, 0.0f}, 0.3)
                .setTarget(transform());
            const bool targetAbove = steeringTarget().y > feetPosition().y;
            SetAnimation(targetAbove ? VuzAnimation::STAIRS_DOWN : VuzAnimation::STAIRS_UP, true);
        }
        // Doors are not looked for during a climb.
        return;
    }
    setUpdateRotation(true);
    if (animState == VuzAnimation::STAIRS_UP || animState == VuzAnimation::STAIRS_DOWN) {
        // Forced because onLadder may still be set once the link has been crossed, and
        // SetAnimation would refuse an ordinary request.
        SetAnimation(VuzAnimation::WALK, true);
    }
    CheckDoorInFront();
}

void VuzBehaviour::CanChangeStandupState()
{
    canChangeStandupState = true;
}

// Crouched, he stays down while a ray finds something within 1.5 above him. Standing, he needs to
// crawl when the way is blocked at eye height but free at 0.4 above his feet, a height the
// crouched capsule still covers.
bool VuzBehaviour::NeedCrawl()
{
    engine::Physics& physics = engine::Runtime::current()->service<engine::Physics>();
    constexpr engine::QueryTriggers kTriggers = engine::QueryTriggers::Collide;
    if (standupState == StandUpState::CROUCH) {
        return physics.raycast(transform().position(), transform().up(), 1.5f, layersToCheckDoors, kTriggers)
            .has_value();
    }
    engine::Vector3 facing = transform().forward();
    facing.y = 0.0f;
    // Looking straight up or down leaves no horizontal direction, and normalizing a zero vector
    // would give invalid numbers.
    if (glm::length(facing) < 1e-5f) {
        return false;
    }
    facing = glm::normalize(facing);
    const engine::Vector3 eyes = eyesPosition();
    const std::optional<engine::RaycastHit> high =
        physics.raycast(eyes, facing, 0.6f, layersToCheckDoors, kTriggers);
    // Doors get opened and the player gets caught, so neither is a reason to crouch.
    if (!high || (high->object && (high->object->compareTag("Door") || high->object->compareTag("Player")))) {
        return false;
    }
    const engine::Vector3 knees = feetPosition() + engine::Vector3{0.0f, 0.4f, 0.0f};
    return !physics.raycast(knees, facing, 0.6f, layersToCheckDoors, kTriggers);
}

// Looks along the path he is steering, not where he faces, so a closed door beside his way is not
// opened. The ray starts 0.6 above his feet and reaches 0.8.
void VuzBehaviour::CheckDoorInFront()
{
    const engine::Vector3 from = feetPosition() + engine::Vector3{0.0f, 0.6f, 0.0f};
    engine::Vector3 towards = steeringTarget() - from;
    towards.y = 0.0f;
    // Handles one door at a time, and skips a steering target directly above or below him, which
    // gives no direction.
    if (glm::length(towards) < 1e-5f || openingDoor) {
        return;
    }
    const std::optional<engine::RaycastHit> hit =
        engine::Runtime::current()->service<engine::Physics>().raycast(
            from, glm::normalize(towards), 0.8f, layersToCheckDoors, engine::QueryTriggers::Collide);
    if (!hit || !hit->object || !hit->object->compareTag("Door")) {
        return;
    }
    const engine::Ref<ContainerBehaviour> door = hit->object->getComponent<ContainerBehaviour>();
    if (!door || door->state != ContainerState::CLOSED) {
        return;
    }
    lastDoor = door;
    lastDoorCollider_ = hit->collider;
    // Set before the routine starts, because without the animation the routine clears the flag
    // before its first wait.
    openingDoor = true;
    startRoutine("OpeningDoor");
}

// Opens or restores the passage through the last door's collider. Each call with true needs a
// later one with false, or the door stays passable.
void VuzBehaviour::letDoorThrough(bool through)
{
    engine::Collider* collider = lastDoorCollider_.get();
    if (!collider) {
        return;
    }
    collider->setTrigger(through);
    if (mover_) {
        engine::Runtime::current()->service<engine::Physics>().ignoreCollision(*collider, *mover_, through);
    }
}

engine::Routine VuzBehaviour::OpeningDoor()
{
    // If the player was seen within the last second, or the door is a OneDirectionDoor, he goes
    // through without stopping. Otherwise he interacts with the door after 0.8 seconds and walks
    // on at 1.1.
    const bool doAnimation = now() - lastTimeSeenPlayer > 1.0f && !lastDoor.as<OneDirectionDoor>();
    if (doAnimation) {
        setCanMove(false);
        SetAnimation(VuzAnimation::IDLE);
        co_await engine::wait::seconds(0.3);
        SetAnimation(VuzAnimation::OPENING);
        co_await engine::wait::seconds(0.5);
    }
    letDoorThrough(true);
    if (lastDoor) {
        note("OpeningDoor: " + lastDoor->object().name());
        lastDoor->VuzInteraction();
    }
    if (doAnimation) {
        co_await engine::wait::seconds(0.3);
    }
    setCanMove(true);
    // From here on ChangeState no longer stops this routine, so the closing part below survives a
    // change of state.
    openingDoor = false;
    const bool following = state == VuzState::FOLLOWING_PLAYER ||
                           state == VuzState::FOLLOWING_LAST_SEEN_POSITION ||
                           state == VuzState::FOLLOWING_LAST_HEARD_POSITION;
    SetAnimation(following ? chaseAnimation() : VuzAnimation::WALK);
    // Outside a patrol leg the door is left after one interaction. On patrol he interacts a second
    // time 2 seconds later, and the collision is restored after that.
    if (state != VuzState::RANDOM_WAY) {
        letDoorThrough(false);
        co_return;
    }
    co_await engine::wait::seconds(2.0);
    // Tested again because the door may have gone during the wait.
    if (lastDoor) {
        lastDoor->VuzInteraction();
    }
    letDoorThrough(false);
}

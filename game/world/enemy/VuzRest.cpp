// The enemy's timed states: asleep at a sleeping waypoint, flinching from a
// hit, and the tomb visit; each ends with a walk to the noise that woke or
// hit him, or in idle.

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/MessagesManager.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/WaypointBehaviour.h"

namespace {

// Looked up through the current runtime at each call and not kept, so a runtime must be current
// whenever one of the timed states draws a delay.
engine::IRandom& randomSource()
{
    return engine::Runtime::current()->random();
}

engine::TweenManager& tweens()
{
    return engine::Runtime::current()->service<engine::TweenManager>();
}

// The text stays up for ten seconds; without a messages manager it is dropped and the caller
// carries on.
void showMessage(const std::string& key)
{
    if (MessagesManager::instance) {
        MessagesManager::instance->ShowLocalizedMessage(key, 10.0f);
    }
}

} // namespace

void VuzBehaviour::setCapsuleEnabled(bool enabled)
{
    if (mover_) {
        mover_->setEnabled(enabled);
    }
}

// Gives 0 without an animator, so the walk that FinishSleeping or FinishHit times with it is then
// invoked with no delay.
double VuzBehaviour::currentAnimationLength() const
{
    return anim ? anim->currentStateLength() : 0.0;
}

void VuzBehaviour::crossFadeTo(const std::string& animatorState)
{
    if (anim) {
        anim->crossFade(animatorState, 0.2);
    }
}

// --------------------------------------------------------------------- sleep

void VuzBehaviour::enterSleep()
{
    // These three settings stand before the timer check, so a repeated entry applies them again,
    // while the steps after the check run once per sleep.
    setCanMove(false);
    setEndReachedDistance(0.3f);
    setCapsuleEnabled(false);
    // A pending FinishSleeping means he is already asleep; going on would repeat the talk and the
    // message and queue a second wake-up.
    if (isInvoking("FinishSleeping")) {
        return;
    }
    // Without a last waypoint he sleeps where he stands. Otherwise the tweens carry his transform
    // onto the waypoint's pose in 0.3 seconds, with the capsule already off.
    if (lastWaypoint) {
        const engine::Transform& bed = lastWaypoint->transform();
        tweens().move(transform(), bed.position(), 0.3);
        tweens().rotate(transform(), bed.eulerAngles(), 0.3);
    }
    say("vuz_talk_sleep");
    showMessage("message_sleep_vuz");
    SetAnimation(VuzAnimation::SLEEP);
    invoke("SnoreSound", static_cast<double>(randomSource().range(5.0f, 10.0f)));
    // The floor gives whole seconds: a draw of 37.8 wakes him after 37.
    invoke("FinishSleeping", std::floor(static_cast<double>(randomSource().range(30.0f, 45.0f))));
}

// Each snore queues the next one only on a chance of 0.5, 10 to 15 seconds ahead, so the first
// failed roll ends the snoring for this sleep.
void VuzBehaviour::SnoreSound()
{
    // The call was queued seconds ago and he may have left the state since; returning here also
    // ends the chain, as nothing new is queued.
    if (state != VuzState::SLEEP) {
        return;
    }
    say("vuz_snore");
    if (chance(0.5f)) {
        invoke("SnoreSound", static_cast<double>(randomSource().range(10.0f, 15.0f)));
    }
}

void VuzBehaviour::FinishSleeping()
{
    setCanMove(false);
    setCapsuleEnabled(true);
    setMaxSpeed(0.0f);
    crossFadeTo("end_sleep");
    // The state is not changed here, so the check in SnoreSound would still pass; without the
    // cancel a queued snore could sound while he gets up.
    cancelInvoke("SnoreSound");
    engine::Runtime::current()->service<engine::AudioManager>().stop("vuz_snore");
    say("vuz_talk_awake");
    // Waking takes two steps: he stays put at speed 0 for the length the animator reports now, and
    // MoveAfterSleep then picks what comes next.
    invoke("MoveAfterSleep", currentAnimationLength());
}

// ----------------------------------------------------------------------- hit

void VuzBehaviour::enterHit()
{
    setCanMove(false);
    setEndReachedDistance(0.3f);
    // A second hit during the flinch neither restarts the animation nor extends the time; the
    // first timer stands.
    if (isInvoking("FinishHit")) {
        return;
    }
    SetAnimation(VuzAnimation::HIT);
    // Whole seconds again: a draw of 8.7 gives 8.
    invoke("FinishHit", std::floor(static_cast<double>(randomSource().range(6.0f, 10.0f))));
}

void VuzBehaviour::FinishHit()
{
    setCanMove(false);
    // enterHit leaves the capsule as it finds it, so this also turns it back on when enterSleep
    // had switched it off.
    setCapsuleEnabled(true);
    setMaxSpeed(0.0f);
    crossFadeTo("end_hit");
    invoke("MoveAfterHit", currentAnimationLength());
}

// ---------------------------------------------------------------------- tomb

void VuzBehaviour::enterTomb()
{
    setCanMove(false);
    setEndReachedDistance(0.3f);
    if (isInvoking("FinishTomb")) {
        return;
    }
    if (lastWaypoint) {
        const engine::Transform& tomb = lastWaypoint->transform();
        engine::Vector3 at = tomb.position();
        // He keeps his own height and takes only x and z from the waypoint: with the waypoint at y
        // 1.2 and him at y 0, he slides to y 0.
        at.y = transform().position().y;
        tweens().move(transform(), at, 0.3);
        tweens().rotate(transform(), tomb.eulerAngles(), 0.3);
    }
    SetAnimation(VuzAnimation::TOMB);
    // A fixed length, unlike the random sleep and flinch; FinishTomb then goes straight on, with
    // no closing animation between.
    invoke("FinishTomb", 9.0);
}

void VuzBehaviour::ColocarCerillas()
{
    if (GamePlayController::instance) {
        GamePlayController::instance->OnMakePuzleAction(PuzleName::CONSEGUIR_CERILLAS, true);
    }
}

// Played 0.4 below the eyes: with the eyes at y 1.7 the sound comes from y 1.3.
void VuzBehaviour::SonidoEncenderCerilla()
{
    engine::Runtime::current()->service<engine::AudioManager>().play3D(
        "cerilla", eyesPosition() - engine::Vector3{0.0f, 0.4f, 0.0f}, 1.0f);
}

// ------------------------------------------------------------ carrying on

void VuzBehaviour::MoveAfterSleep()
{
    continueAfterRest();
}

void VuzBehaviour::MoveAfterHit()
{
    continueAfterRest();
}

void VuzBehaviour::FinishTomb()
{
    continueAfterRest();
}

void VuzBehaviour::MoveAfterTomb()
{
    continueAfterRest();
}

// Reads lastTarget as it stands when the rest ends, so a noise recorded during the rest counts
// too. Any target but NOISE leads to IDLE.
void VuzBehaviour::continueAfterRest()
{
    if (lastTarget == VuzTarget::NOISE) {
        goTowards(lastNoisePosition, VuzState::FOLLOWING_LAST_HEARD_POSITION);
    } else {
        ChangeState(VuzState::IDLE);
    }
}

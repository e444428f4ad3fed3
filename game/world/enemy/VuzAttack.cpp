// The enemy's attack: the catch hold that hands the player over to the
// level's gameplay controller.

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayController.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/player/HidingSpot.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/SimpleSmoothMouseLook.h"

void VuzBehaviour::AttackPlayer()
{
    // A second call during the hold returns here, so the catch is handed over once. An enemy on a
    // ladder or crossing a link can't start an attack.
    if (state == VuzState::ATTACK || state == VuzState::DEAD || onLadder || traversingLink()) {
        return;
    }
    state = VuzState::ATTACK;
    note("AttackPlayer");
    // Ends the running routines and delayed calls so none of them can move the enemy during the
    // hold. It has to come before startRoutine below, or it would stop the attack itself.
    stopAllRoutines();
    cancelInvoke();
    if (GameManager::instance && GameManager::instance->CurrentScene() == GameScene::BARRIO) {
        trappedPlayerOnBarrio = true;
    }
    if (PlayerController* target = targetPlayer()) {
        target->OnStopChasingMusic();
    }
    if (GamePlayController::instance) {
        GamePlayController::instance->OnStartGetAttacked();
    } else {
        engine::Log::warning("no gameplay controller to hand the caught player to", object().path());
    }
    startRoutine("Attacking");
}

void VuzBehaviour::OnEnterHiddingPlace()
{
    AttackPlayer();
}

void VuzBehaviour::bringPlayerOutOfHiding(PlayerController& target)
{
    HidingSpot* place = target.currentHiddingPlace.get();
    // Also covers a repeated call: the place is cleared at the end, so the second one returns
    // here.
    if (!target.isHidden || !place) {
        return;
    }
    if (place->isHiddenHere && place->enemiePositionToDiscover) {
        target.transform().setPosition(place->enemiePositionToDiscover->transform().position());
        // The camera is placed separately at the player's eyes, so the view jumps out of the
        // hiding spot together with the body.
        if (SimpleSmoothMouseLook::instance && target.eyes) {
            SimpleSmoothMouseLook::instance->transform().setPosition(target.eyes->transform().position());
        }
    }
    // Cleared even when the spot has no discover position; the player is then caught where he is.
    place->isHiddenHere = false;
    target.currentHiddingPlace = {};
}

engine::Routine VuzBehaviour::Attacking()
{
    setCanMove(false);
    if (PlayerController* target = targetPlayer()) {
        bringPlayerOutOfHiding(*target);
        engine::Vector3 facing = target->transform().position();
        // Taking the enemy's own height keeps him upright: with the player at (3, 1, 4) and the
        // enemy at height 0, he turns towards (3, 0, 4).
        facing.y = transform().position().y;
        // With both at the same point there is no direction to look in, so the rotation stays.
        if (facing != transform().position()) {
            transform().lookAt(facing);
        }
    }
    SimpleSmoothMouseLook* look = SimpleSmoothMouseLook::instance.get();
    if (look) {
        look->LookVuz();
        const engine::Ref<engine::Object>& mark = standupState == StandUpState::CROUCH
                                                      ? cameraPositionCatchPlayerCrouch
                                                      : cameraPositionCatchPlayer;
        if (mark) {
            engine::Runtime::current()
                ->service<engine::TweenManager>()
                .move(look->transform(), mark->transform().position(), 0.35)
                .setTarget(look->transform());
        }
    }
    SetAnimation(VuzAnimation::ATTACK);
    freezingPlayer = true;
    // Holds until FinishedFreezingPlayer clears the flag; there is no time limit. The camera is
    // aimed again each frame because the tween above is still moving it, and its instance is
    // fetched again because it may be gone after a wait.
    while (freezingPlayer) {
        if (SimpleSmoothMouseLook* camera = SimpleSmoothMouseLook::instance.get()) {
            camera->transform().lookAt(eyesPosition());
        }
        co_await engine::wait::nextFrame();
    }
    if (freezeParticles) {
        freezeParticles->setActive(false);
    }
}

void VuzBehaviour::StartFreezeParticles()
{
    engine::AudioManager& audio = engine::Runtime::current()->service<engine::AudioManager>();
    // Stopped before the attack sound starts, so the stop can't cut that sound off.
    audio.stopBus("VUZ");
    audio.play3D("attack", transform().position(), 1.0f);
    if (freezeParticles) {
        freezeParticles->setActive(true);
    }
}

void VuzBehaviour::FinishedFreezingPlayer()
{
    // Lets Attacking leave its loop when it next resumes and switch the particles off.
    freezingPlayer = false;
    if (GamePlayController::instance) {
        GamePlayController::instance->startRoutine("OnGetCatched");
    } else {
        engine::Log::warning("no gameplay controller to report the catch to", object().path());
    }
}

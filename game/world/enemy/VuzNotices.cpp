// The enemy as the game reaches him: his port and the notices he hears.

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/shared/GameplayEvents.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"

// With his lifetime: an enemy replaced by a newer one (which destroys him)
// hears nothing more.
void VuzBehaviour::listenToTheGame()
{
    GameplayEvents& events = GameplayEvents::current();
    events.noiseMade.subscribe(
        [this](const NoiseMade& noise) { AddNoise(noise.position, noise.distance, noise.surfaceTag); },
        lifetime());
    events.playerHid.subscribe([this](const PlayerHid&) { onPlayerHid(); }, lifetime());
    events.playerLeftHiding.subscribe([this](const PlayerLeftHiding&) { sawPlayerHiding = false; },
                                      lifetime());
    events.ladderEntered.subscribe(
        [this](const LadderEntered& ladder) {
            if (&ladder.climber == &object()) {
                onLadder = true;
                lastLadder = engine::Ref<engine::Component>{ladder.ladder};
            }
        },
        lifetime());
    events.ladderLeft.subscribe(
        [this](const LadderLeft& ladder) {
            if (&ladder.climber == &object()) {
                onLadder = false;
            }
        },
        lifetime());
}

// Hiding in his sight gives the place away; anywhere else he lost track.
void VuzBehaviour::onPlayerHid()
{
    if (PlayerInFOV() && canSeePlayer) {
        OnSawPlayerHidding();
    } else {
        sawPlayerHiding = false;
    }
}

void VuzBehaviour::StartVuzInNewScene()
{
    if (VuzSceneController* level = VuzSceneController::instance.get()) {
        level->StartVuzInNewScene();
    } else {
        engine::Log::warning("no enemy scene controller in this level; the enemy stays off", object().path());
    }
}

void VuzBehaviour::PrepareVuzForChangeScene()
{
    if (VuzSceneController* level = VuzSceneController::instance.get()) {
        level->PrepareVuzForChangeScene();
    } else {
        engine::Log::warning("no enemy scene controller in this level to stop the enemy", object().path());
    }
}

#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/core/Math.h"
#include "game/shared/GameFlowTypes.h"

namespace engine {
class Component;
class Object;
class Runtime;
} // namespace engine

// The upward notices of the game: a module raises them for whoever above it
// listens. Each is declared once here with its parameters; listeners
// subscribe with their lifetime, so a listener that goes stops hearing.

// A noise the enemy may hear: where it was made, how many metres it
// carries, and the surface tag it came from (empty for noises without one).
struct NoiseMade {
    engine::Vector3 position{0.0f};
    float distance = 0.0f;
    std::string surfaceTag;
};

// The player went into a hiding place, or came out of it.
struct PlayerHid {
    const engine::Object& place;
};
struct PlayerLeftHiding {
    const engine::Object& place;
};

// Someone other than the player is in a ladder's volume (told on every step
// he stays in it), or has left it.
struct LadderEntered {
    const engine::Object& climber;
    engine::Component& ladder;
};
struct LadderLeft {
    const engine::Object& climber;
    engine::Component& ladder;
};

// A location picked on the travel map: its game scene, and whether going
// there completes the game (the neighbourhood, with the spare keys).
struct MapPicked {
    GameScene scene = GameScene::MENU;
    bool completesGame = false;
};

// The complete-game window was closed: the completed run is over and the
// game goes back to the menu.
struct CompletedGameLeft {};

// The tutorial starts the enemy in the level itself: the level's
// enemy-enabling zone no longer needs to.
struct EnemyStartedByTutorial {};

// The events of the running game, one set per runtime.
class GameplayEvents {
public:
    explicit GameplayEvents(engine::Runtime& /*runtime*/) {}
    static GameplayEvents& current();

    engine::Event<const NoiseMade&> noiseMade;
    engine::Event<const PlayerHid&> playerHid;
    engine::Event<const PlayerLeftHiding&> playerLeftHiding;
    engine::Event<const LadderEntered&> ladderEntered;
    engine::Event<const LadderLeft&> ladderLeft;
    engine::Event<const MapPicked&> mapPicked;
    engine::Event<const CompletedGameLeft&> completedGameLeft;
    engine::Event<const EnemyStartedByTutorial&> enemyStartedByTutorial;
};

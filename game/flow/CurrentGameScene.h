#pragma once

#include "game/shared/GameFlowTypes.h"

namespace engine {
class World;
}

// The level being played, by the game manager's numbering (build indices 3
// to 8); MENU for any other scene. Without a game manager the same rule
// reads the active scene.
GameScene currentGameScene(const engine::World& world);

/*
 * Fetches the running runtime's set of ports and translates the active scene's index into a game
 * scene.
 */
#include "game/flow/GameplayPorts.h"

#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "game/shared/LevelScenes.h"

GameplayPorts& GameplayPorts::current()
{
    return engine::Runtime::current()->service<GameplayPorts>();
}

GameScene currentGameScene(const engine::World& world)
{
    return LevelScenes::current().sceneAt(world.activeScene().index);
}

/*
 * Looks the active scene's index up in the current level scenes.
 */
#include "game/flow/CurrentGameScene.h"

#include "engine/core/World.h"
#include "game/shared/LevelScenes.h"

GameScene currentGameScene(const engine::World& world)
{
    return LevelScenes::current().sceneAt(world.activeScene().index);
}

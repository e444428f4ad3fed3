#include "game/flow/GameplayPorts.h"

#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "game/flow/GameManager.h"

GameplayPorts& GameplayPorts::current()
{
    return engine::Runtime::current()->service<GameplayPorts>();
}

GameScene currentGameScene(const engine::World& world)
{
    if (GameManager::instance) {
        return GameManager::instance->CurrentScene();
    }
    const int index = world.activeScene().index;
    return index >= 3 && index <= 8 ? static_cast<GameScene>(index - 2) : GameScene::MENU;
}

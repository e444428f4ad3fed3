/*
 * Offers the level's van through its static instance and the van port from awake until
 * destruction. PlayerSceneController reads the start position from the instance; the doors are
 * closed on request.
 */
#include "game/world/places/VanSceneBehaviour.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "game/flow/CurrentGameScene.h"
#include "game/shared/GamePorts.h"
#include "game/world/doors/DoubleDoor.h"

engine::StaticInstance<VanSceneBehaviour> VanSceneBehaviour::instance;

void VanSceneBehaviour::describe(engine::TypeBuilder<VanSceneBehaviour>& type)
{
    type.field("playerStartPosition", &VanSceneBehaviour::playerStartPosition)
        .field("door", &VanSceneBehaviour::door)
        .method("CloseDoorsBeforeLeaving", &VanSceneBehaviour::CloseDoorsBeforeLeaving);
}

void VanSceneBehaviour::awake()
{
    instance.claim(*this);
    GamePorts::current().van.attach(*this, *this);
}

void VanSceneBehaviour::start()
{
    // The scene is asked of this object's own world, not of the game manager.
    if (currentGameScene(world()) != GameScene::BARRIO) {
        engine::Runtime::current()->service<engine::AudioManager>().play3D("van_music", object(), true);
    }
}

void VanSceneBehaviour::onDestroy()
{
    GamePorts::current().van.detach(*this);
    instance.release(*this);
}

void VanSceneBehaviour::CloseDoorsBeforeLeaving()
{
    // Only a door in the OPENED state is closed; in another state, or with no door set, the call
    // does nothing.
    if (door && door->state == ContainerState::OPENED) {
        door->Close(false);
    }
}

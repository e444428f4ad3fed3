/*
 * Registers the numbered holders with the type system and gathers the holders of a level into one
 * list, reachable through the shared controller instance.
 */
#include "game/world/player/ItemHolderBehaviour.h"

#include "engine/core/World.h"

engine::StaticInstance<ItemHolderSceneController> ItemHolderSceneController::instance;

void ItemHolderBehaviour::describe(engine::TypeBuilder<ItemHolderBehaviour>& type)
{
    type.field("ID", &ItemHolderBehaviour::ID);
}

void ItemHolderSceneController::describe(engine::TypeBuilder<ItemHolderSceneController>& type)
{
    type.method("Initialize", &ItemHolderSceneController::Initialize);
}

void ItemHolderSceneController::awake()
{
    instance.claim(*this);
}

void ItemHolderSceneController::onDestroy()
{
    instance.release(*this);
}

void ItemHolderSceneController::Initialize()
{
    // The whole list is replaced, so holders of an earlier level drop out.
    itemHolders = world().findObjectsOfType<ItemHolderBehaviour>(true);
}

/*
 * Makes the player module's components known to the engine's registry, so that objects can be
 * built from the type names in scene files. Each line ties a C++ class to a string, and the two
 * are independent: renaming a class leaves existing scenes loadable as long as its string stays as
 * it is.
 */
#include "game/world/player/RegisterPlayerTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/world/player/CameraMoveAnimation.h"
#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemButton.h"
#include "game/world/player/InteractableItemMessage.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/ItemHolderBehaviour.h"
#include "game/world/player/LookInputZone.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "game/world/player/ReachFloorTrigger.h"
#include "game/world/player/SimpleSmoothMouseLook.h"

// A component added to this module needs its own line here and its header above.
// ItemHolderSceneController has no header of its own name in the list; its declaration arrives
// through one of the others.
void RegisterPlayerTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<CameraMoveAnimation>(components, "CameraMoveAnimation");
    engine::registerComponent<InteractableItem>(components, "InteractableItem");
    engine::registerComponent<InteractableItemButton>(components, "InteractableItemButton");
    engine::registerComponent<InteractableItemMessage>(components, "InteractableItemMessage");
    engine::registerComponent<InteractableItemsManager>(components, "InteractableItemsManager");
    engine::registerComponent<ItemHolderBehaviour>(components, "ItemHolderBehaviour");
    engine::registerComponent<ItemHolderSceneController>(components, "ItemHolderSceneController");
    engine::registerComponent<LookInputZone>(components, "LookInputZone");
    engine::registerComponent<PlayerController>(components, "PlayerController");
    engine::registerComponent<PlayerInteraction>(components, "PlayerInteraction");
    engine::registerComponent<PuzleItemBehaviour>(components, "PuzleItemBehaviour");
    engine::registerComponent<ReachFloorTrigger>(components, "ReachFloorTrigger");
    engine::registerComponent<SimpleSmoothMouseLook>(components, "SimpleSmoothMouseLook");
}

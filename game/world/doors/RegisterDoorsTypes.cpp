/*
 * Enters the container base and the door kinds in the component registry, each under a string key
 * equal to its class name. Since scene files refer to those keys, a renamed class must keep its
 * old string.
 */
#include "game/world/doors/RegisterDoorsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/world/doors/ContainerBehaviour.h"
#include "game/world/doors/Door.h"
#include "game/world/doors/DoubleDoor.h"
#include "game/world/doors/Drawer.h"
#include "game/world/doors/OneDirectionDoor.h"
#include "game/world/doors/UnlockableDoorByDirection.h"
#include "game/world/doors/VerticalDoor.h"

void RegisterDoorsTypes(engine::ComponentRegistry& components)
{
    // Base types come ahead of those built on them: ContainerBehaviour before Door, and Door
    // before OneDirectionDoor.
    engine::registerComponent<ContainerBehaviour>(components, "ContainerBehaviour");
    engine::registerComponent<Door>(components, "Door");
    engine::registerComponent<DoubleDoor>(components, "DoubleDoor");
    engine::registerComponent<Drawer>(components, "Drawer");
    engine::registerComponent<OneDirectionDoor>(components, "OneDirectionDoor");
    engine::registerComponent<UnlockableDoorByDirection>(components, "UnlockableDoorByDirection");
    engine::registerComponent<VerticalDoor>(components, "VerticalDoor");
}

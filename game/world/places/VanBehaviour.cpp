/*
 * Offers the van's map through the vanMap port from awake until destruction, and shows it on
 * EnableMap. Nothing here hides it again.
 */
#include "game/world/places/VanBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/shared/GamePorts.h"

engine::StaticInstance<VanBehaviour> VanBehaviour::instance;

void VanBehaviour::describe(engine::TypeBuilder<VanBehaviour>& type)
{
    type.field("map", &VanBehaviour::map)
        .field("enableMapOnAwake", &VanBehaviour::enableMapOnAwake)
        .method("EnableMap", &VanBehaviour::EnableMap);
}

void VanBehaviour::awake()
{
    instance.claim(*this);
    GamePorts::current().vanMap.attach(*this, *this);
    // Read once, here: setting the flag after awake shows nothing, and EnableMap has to be called
    // instead.
    if (enableMapOnAwake) {
        EnableMap();
    }
}

void VanBehaviour::onDestroy()
{
    GamePorts::current().vanMap.detach(*this);
    instance.release(*this);
}

void VanBehaviour::EnableMap()
{
    if (map) {
        map->setActive(true);
    } else {
        engine::Log::warning("the van has no map to show", object().path());
    }
}

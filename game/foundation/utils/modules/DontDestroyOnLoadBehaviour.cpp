/*
 * Asks the world, on waking, to keep this component's object.
 */
#include "game/foundation/utils/modules/DontDestroyOnLoadBehaviour.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

void DontDestroyOnLoadBehaviour::awake()
{
    world().keepAcrossLoads(object());
}

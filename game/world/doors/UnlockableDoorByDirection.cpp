/*
 * Names Door as the base type and adds no fields.
 */
#include "game/world/doors/UnlockableDoorByDirection.h"

void UnlockableDoorByDirection::describe(engine::TypeBuilder<UnlockableDoorByDirection>& type)
{
    type.base<Door>("Door");
}

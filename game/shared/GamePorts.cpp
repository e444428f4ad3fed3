/*
 * Looks up the ports through the runtime current at the call.
 */
#include "game/shared/GamePorts.h"

#include "engine/core/Runtime.h"

GamePorts& GamePorts::current()
{
    return engine::Runtime::current()->service<GamePorts>();
}

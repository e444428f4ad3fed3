/*
 * Looks up the events through the runtime current at the call.
 */
#include "game/shared/GameplayEvents.h"

#include "engine/core/Runtime.h"

GameplayEvents& GameplayEvents::current()
{
    return engine::Runtime::current()->service<GameplayEvents>();
}

/*
 * Hands TimeAdapter to the engine's component macro; its waiting is inherited from
 * BasicTimeAdapter.
 */
#include "game/foundation/utils/time/TimeAdapter.h"

#include "engine/core/TypeBuilder.h"

ENGINE_COMPONENT(TimeAdapter)

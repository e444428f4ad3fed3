/*
 * Applies the engine's component macro to the otherwise empty marker type.
 */
#include "game/foundation/utils/modules/RemoteConfigParent.h"

#include "engine/core/TypeBuilder.h"

ENGINE_COMPONENT(RemoteConfigParent)

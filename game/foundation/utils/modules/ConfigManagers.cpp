/*
 * Applies the engine's component macro to both configuration singletons in one place.
 */
#include "engine/core/TypeBuilder.h"
#include "game/foundation/utils/modules/CloudConfigManager.h"
#include "game/foundation/utils/modules/LocalConfigManager.h"

ENGINE_COMPONENT(CloudConfigManager)
ENGINE_COMPONENT(LocalConfigManager)

/*
 * Describes a component with no authored fields and nothing injected.
 */
#include "game/monetization/RemoveAdsBanner.h"

void RemoveAdsBanner::describe(engine::TypeBuilder<RemoveAdsBanner>&) {}

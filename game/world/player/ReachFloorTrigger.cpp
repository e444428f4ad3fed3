/*
 * Makes the marker an engine component; it has no behaviour here.
 */
#include "game/world/player/ReachFloorTrigger.h"

ENGINE_COMPONENT(ReachFloorTrigger)

/*
 * Makes a waypoint add itself to the zone on its parent object when it wakes, and exposes its
 * state as authored data.
 */
#include "game/world/enemy/WaypointBehaviour.h"

#include "engine/core/Object.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"

void WaypointBehaviour::describe(engine::TypeBuilder<WaypointBehaviour>& type)
{
    type.field("state", &WaypointBehaviour::state);
}

void WaypointBehaviour::awake()
{
    // Only the direct parent is searched: a waypoint nested one level deeper under a zone joins
    // none.
    const engine::Ref<engine::Object> parent = object().parent();
    if (!parent) {
        return;
    }
    if (const engine::Ref<WayPointsZoneBehaviour> zone = parent->getComponent<WayPointsZoneBehaviour>()) {
        zone->AddWaypoint(*this);
    }
}

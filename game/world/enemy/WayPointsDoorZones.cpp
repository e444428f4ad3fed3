/*
 * Decides whether the enemy may enter a zone by looking at the doors or the floodgate that close
 * it. Three kinds of zone go through doorIn, which checks a door against the states that count as
 * closed for that kind, and they negate its answer. The floodgate zone reads a flag on its item
 * instead. Nothing is cached: each call reads the present state, so an unlocked door counts at the
 * next zone draw.
 */
#include "game/world/enemy/WayPointsDoorZones.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/world/doors/ContainerBehaviour.h"

namespace {

using State = ContainerBehaviour::ContainerState;

// The door's state; none (logged) when the zone has lost its door.
bool doorIn(const WayPointsZoneBehaviour& zone, const engine::Ref<ContainerBehaviour>& door,
            std::initializer_list<State> states)
{
    // The callers negate the result, so false for a missing door makes the zone accessible. The
    // warning is logged again at each query, not once.
    if (!door) {
        engine::Log::warning("the zone has no door; it counts as open", zone.object().path());
        return false;
    }
    for (const State locked : states) {
        if (door->state == locked) {
            return true;
        }
    }
    return false;
}

} // namespace

void WayPointsZoneLocked::describe(engine::TypeBuilder<WayPointsZoneLocked>& type)
{
    type.base<WayPointsZoneBehaviour>("WayPointsZoneBehaviour").field("door", &WayPointsZoneLocked::door);
}

bool WayPointsZoneLocked::IsAccesible() const
{
    // The strictest of the door kinds: a blocked door closes this zone, while the secretary and
    // store zones count the same door as open.
    return !doorIn(*this, door, {State::CLOSED_WITH_KEY, State::CLOSED_BLOCKED});
}

void WayPointsZoneSecretary::describe(engine::TypeBuilder<WayPointsZoneSecretary>& type)
{
    type.base<WayPointsZoneBehaviour>("WayPointsZoneBehaviour").field("door", &WayPointsZoneSecretary::door);
}

bool WayPointsZoneSecretary::IsAccesible() const
{
    // A door that is merely shut, or CLOSED_BLOCKED, does not keep him out here; only the key
    // state does.
    return !doorIn(*this, door, {State::CLOSED_WITH_KEY});
}

void WayPointsZoneStore::describe(engine::TypeBuilder<WayPointsZoneStore>& type)
{
    type.base<WayPointsZoneBehaviour>("WayPointsZoneBehaviour")
        .field("door", &WayPointsZoneStore::door)
        .field("door2", &WayPointsZoneStore::door2)
        .field("door3", &WayPointsZoneStore::door3);
}

bool WayPointsZoneStore::IsAccesible() const
{
    // Stops at the first door not locked with a key. With door locked, door2 missing and door3
    // locked, the missing one logs its warning and opens the zone, and door3 is not looked at.
    for (const engine::Ref<ContainerBehaviour>* each : {&door, &door2, &door3}) {
        if (!doorIn(*this, *each, {State::CLOSED_WITH_KEY})) {
            return true;
        }
    }
    return false;
}

void WayPointsZoneLockedByCompuerta::describe(engine::TypeBuilder<WayPointsZoneLockedByCompuerta>& type)
{
    type.base<WayPointsZoneBehaviour>("WayPointsZoneBehaviour")
        .field("door", &WayPointsZoneLockedByCompuerta::door);
}

bool WayPointsZoneLockedByCompuerta::IsAccesible() const
{
    if (!door) {
        engine::Log::warning("the zone has no floodgate; it counts as open", object().path());
        return true;
    }
    // The sense is reversed: while the floodgate can still be used the zone is closed, and once
    // interactionAvailable is false it is open.
    return !door->interactionAvailable;
}

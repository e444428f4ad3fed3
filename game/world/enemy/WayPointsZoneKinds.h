#pragma once

#include "engine/core/TypeBuilder.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"

// Zones whose access does not hang on a door.

// The room the player starts in: never open to the enemy.
class WayPointsStartRoomZone : public WayPointsZoneBehaviour {
public:
    static void describe(engine::TypeBuilder<WayPointsStartRoomZone>& type);
    bool IsAccesible() const override { return false; }
};

// The works area: never open to the enemy.
class WayPointsZoneLockedByObras : public WayPointsZoneBehaviour {
public:
    static void describe(engine::TypeBuilder<WayPointsZoneLockedByObras>& type);
    bool IsAccesible() const override { return false; }
};

// Always open; the player's first entry starts the enemy, unless he already
// runs or the tutorial starts him itself.
class WayPointsZoneEnableVuz : public WayPointsZoneBehaviour {
public:
    static void describe(engine::TypeBuilder<WayPointsZoneEnableVuz>& type);
    // Hears the tutorial start the enemy itself.
    void awake() override;
    void OnPlayerEntered() override;

    bool vuzEnabled = false;
};

// Always open; once the candles are placed the enemy visits its tomb
// waypoint when he wanders in.
class VuzDadZoneBehaviour : public WayPointsZoneBehaviour {
public:
    static void describe(engine::TypeBuilder<VuzDadZoneBehaviour>& type);
};

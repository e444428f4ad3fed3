#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"

class ContainerBehaviour;
class InteractableItem;

// Zones that open to the enemy by the state of what closes them. A missing
// door is logged and counts as open, so the zone stays in the patrols.

// Open unless its door is locked with a key or blocked.
class WayPointsZoneLocked : public WayPointsZoneBehaviour {
public:
    static void describe(engine::TypeBuilder<WayPointsZoneLocked>& type);
    bool IsAccesible() const override;

    engine::Ref<ContainerBehaviour> door;
};

// Open unless its door is locked with a key.
class WayPointsZoneSecretary : public WayPointsZoneBehaviour {
public:
    static void describe(engine::TypeBuilder<WayPointsZoneSecretary>& type);
    bool IsAccesible() const override;

    engine::Ref<ContainerBehaviour> door;
};

// Open as soon as one of its three doors is no longer locked with a key.
class WayPointsZoneStore : public WayPointsZoneBehaviour {
public:
    static void describe(engine::TypeBuilder<WayPointsZoneStore>& type);
    bool IsAccesible() const override;

    engine::Ref<ContainerBehaviour> door;
    engine::Ref<ContainerBehaviour> door2;
    engine::Ref<ContainerBehaviour> door3;
};

// Open once the floodgate can no longer be used.
class WayPointsZoneLockedByCompuerta : public WayPointsZoneBehaviour {
public:
    static void describe(engine::TypeBuilder<WayPointsZoneLockedByCompuerta>& type);
    bool IsAccesible() const override;

    engine::Ref<InteractableItem> door;
};

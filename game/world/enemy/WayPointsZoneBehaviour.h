#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

class WaypointBehaviour;

// A part of a level for the enemy's patrols: a trigger volume holding the
// waypoints under it and naming the zones next to it. Kinds of zone decide
// whether the enemy may go there (`IsAccesible`), mostly by a door's state.
// The player entering the volume records it as the player's zone.
class WayPointsZoneBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WayPointsZoneBehaviour>& type);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    virtual void OnPlayerEntered() {}
    virtual bool IsAccesible() const { return true; }

    void AddWaypoint(WaypointBehaviour& wp);
    // One of its waypoints other than the enemy's last one, uniformly; the
    // enemy's last one when there is no other (none without an enemy).
    engine::Ref<WaypointBehaviour> GetRandomWayPoint() const;

    std::vector<engine::Ref<WaypointBehaviour>> wps;
    std::vector<engine::Ref<WayPointsZoneBehaviour>> connectedZones;
    bool seeConnectedZones = false;
};

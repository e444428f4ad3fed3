/*
 * Gathers the waypoints of a zone, registers the zone with the scene controller and reports the
 * player's arrival. Waypoints join through AddWaypoint and the zone joins the controller when it
 * starts. When the player enters the trigger, he gets the zone first, then the zone's own hook
 * runs, then the enemy is told. GetRandomWayPoint serves the patrol and reads the enemy's last
 * waypoint to avoid repeating it.
 */
#include "game/world/enemy/WayPointsZoneBehaviour.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"
#include "game/world/enemy/WaypointBehaviour.h"
#include "game/world/player/PlayerController.h"

void WayPointsZoneBehaviour::describe(engine::TypeBuilder<WayPointsZoneBehaviour>& type)
{
    // The waypoint list is not described here, as it is filled at run time by the waypoints
    // themselves.
    type.field("connectedZones", &WayPointsZoneBehaviour::connectedZones)
        .field("seeConnectedZones", &WayPointsZoneBehaviour::seeConnectedZones)
        .method("OnPlayerEntered", &WayPointsZoneBehaviour::OnPlayerEntered);
}

void WayPointsZoneBehaviour::start()
{
    // The controller claims its instance in awake and must have done so by now. A zone left
    // unregistered is not drawn by GetRandomZone, but can still be reached through another zone's
    // connectedZones.
    if (VuzSceneController::instance) {
        VuzSceneController::instance->AddZone(*this);
    } else {
        engine::Log::warning("no enemy scene controller to register the zone with", object().path());
    }
    if (const engine::Ref<engine::MeshRenderer> mesh = getComponent<engine::MeshRenderer>()) {
        mesh->setEnabled(false);
    }
    // Overrides whatever value the scene data gave the flag.
    seeConnectedZones = false;
}

void WayPointsZoneBehaviour::onTriggerEnter(engine::Collider& other)
{
    // The player's own module knows no zones: the zone records itself as his.
    const engine::Ref<PlayerController> player = other.getComponent<PlayerController>();
    // Other colliders, the enemy's included, do not count as an entry.
    if (!player) {
        return;
    }
    // Recorded before the two calls below, so the hook and the enemy already find the player in
    // the new zone.
    player->currentZone = engine::Ref<engine::Component>{*this};
    OnPlayerEntered();
    if (VuzBehaviour::instance) {
        VuzBehaviour::instance->OnPlayerChangedZone(*this);
    }
}

void WayPointsZoneBehaviour::AddWaypoint(WaypointBehaviour& wp)
{
    wps.emplace_back(wp);
}

// From {A, B, C} with B as his last waypoint, the candidates are A and C and range(0, 2) picks one
// of them. Empty references are skipped.
engine::Ref<WaypointBehaviour> WayPointsZoneBehaviour::GetRandomWayPoint() const
{
    const VuzBehaviour* vuz = VuzBehaviour::instance.get();
    const engine::Ref<WaypointBehaviour> last = vuz ? vuz->lastWaypoint : engine::Ref<WaypointBehaviour>{};
    std::vector<engine::Ref<WaypointBehaviour>> candidates;
    for (const engine::Ref<WaypointBehaviour>& wp : wps) {
        if (wp && wp.get() != last.get()) {
            candidates.push_back(wp);
        }
    }
    if (candidates.empty()) {
        // A zone whose single waypoint is the last one returns it again; a zone without waypoints
        // returns it too, even if it belongs to another zone.
        return last;
    }
    const int pick = engine::Runtime::current()->random().range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(pick)];
}

/*
 * Keeps the list of patrol zones of a scene, starts and stops the enemy there, and draws the zones
 * he goes to next. Zones add themselves through AddZone; a start request waits a second, then
 * activates and resets the enemy, gives him the start zone and moves him to a random start
 * position. Both random zone queries share pickAccessible, which reads the enemy's current zone
 * and asks each candidate whether it is accessible now. Before a scene change the list is emptied
 * and the enemy is switched off.
 */
#include "game/world/enemy/VuzSceneController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"

engine::StaticInstance<VuzSceneController> VuzSceneController::instance;

void VuzSceneController::describe(engine::TypeBuilder<VuzSceneController>& type)
{
    type.field("startPositions", &VuzSceneController::startPositions)
        .field("startZone", &VuzSceneController::startZone)
        .method("StartVuzInNewScene", &VuzSceneController::StartVuzInNewScene)
        .method("StartVuzDelayed", &VuzSceneController::StartVuzDelayed)
        .method("PrepareVuzForChangeScene", &VuzSceneController::PrepareVuzForChangeScene);
}

void VuzSceneController::awake()
{
    instance.claim(*this);
}

void VuzSceneController::onDestroy()
{
    instance.release(*this);
}

// Does not look for duplicates: a zone added twice would be drawn twice as often, so each zone
// must register once.
void VuzSceneController::AddZone(WayPointsZoneBehaviour& zone)
{
    zones.emplace_back(zone);
}

void VuzSceneController::StartVuzInNewScene()
{
    invoke("StartVuzDelayed", 1.0);
}

void VuzSceneController::StartVuzDelayed()
{
    VuzBehaviour* vuz = VuzBehaviour::instance.get();
    if (!vuz) {
        engine::Log::warning("no enemy to start in this scene", object().path());
        return;
    }
    // He is activated and reset first and given his zone and place afterwards, so the reset cannot
    // undo them.
    vuz->object().setActive(true);
    vuz->ResetVuz();
    vuz->currentZone = startZone;
    if (!startZone) {
        engine::Log::warning("no start zone for the enemy", object().path());
    }
    std::vector<engine::Ref<engine::Object>> places;
    // Empty references are dropped before the draw: from {A, none, B} two places remain, and
    // range(0, 2) picks index 0 or 1.
    std::copy_if(startPositions.begin(), startPositions.end(), std::back_inserter(places),
                 [](const engine::Ref<engine::Object>& place) { return static_cast<bool>(place); });
    if (places.empty()) {
        engine::Log::warning("no start position for the enemy; he starts where he stands", object().path());
        return;
    }
    const int pick = engine::Runtime::current()->random().range(0, static_cast<int>(places.size()));
    const engine::Transform& place = places[static_cast<std::size_t>(pick)]->transform();
    vuz->transform().setPositionAndRotation(place.position(), place.rotation());
    // The feet are read after the move, so the simulated position matches the new place and not
    // the one he was taken from.
    vuz->setSimulatedPosition(vuz->feetPosition());
}

void VuzSceneController::PrepareVuzForChangeScene()
{
    // Cleared before the enemy is looked up, so the list is emptied in a scene without an enemy
    // too.
    zones.clear();
    VuzBehaviour* vuz = VuzBehaviour::instance.get();
    if (!vuz) {
        return;
    }
    vuz->setCanMove(false);
    vuz->setCanSearch(false);
    vuz->stopAllRoutines();
    vuz->object().setActive(false);
}

// Access is asked at each draw, so a door opened during play counts from the next one. From {A, B,
// C, D}, with him in A and B not accessible, the candidates are C and D, each with an even chance.
engine::Ref<WayPointsZoneBehaviour>
VuzSceneController::pickAccessible(const std::vector<engine::Ref<WayPointsZoneBehaviour>>& from) const
{
    const VuzBehaviour* vuz = VuzBehaviour::instance.get();
    // Without an enemy this is empty: no zone is then ruled out as his own, and a draw with no
    // candidates returns none.
    const engine::Ref<WayPointsZoneBehaviour> own =
        vuz ? vuz->currentZone : engine::Ref<WayPointsZoneBehaviour>{};
    std::vector<engine::Ref<WayPointsZoneBehaviour>> candidates;
    for (const engine::Ref<WayPointsZoneBehaviour>& zone : from) {
        if (zone && zone.get() != own.get() && zone->IsAccesible()) {
            candidates.push_back(zone);
        }
    }
    if (candidates.empty()) {
        return own;
    }
    const int pick = engine::Runtime::current()->random().range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(pick)];
}

engine::Ref<WayPointsZoneBehaviour> VuzSceneController::GetRandomZone() const
{
    const VuzBehaviour* vuz = VuzBehaviour::instance.get();
    // A switched-off enemy gets no zone at all, not even his own.
    if (!vuz || !vuz->object().activeInHierarchy()) {
        return {};
    }
    return pickAccessible(zones);
}

// Does not ask whether the enemy is active; his own zone is left out here as well, even when it is
// not the zone passed in.
engine::Ref<WayPointsZoneBehaviour>
VuzSceneController::GetRandomZoneConnection(const WayPointsZoneBehaviour& zone) const
{
    return pickAccessible(zone.connectedZones);
}

// Looks only in the list of zone1, so the order matters: if A lists B but B does not list A, (A,
// B) gives true and (B, A) false.
bool VuzSceneController::AreConnectedZones(const WayPointsZoneBehaviour& zone1,
                                           const WayPointsZoneBehaviour& zone2)
{
    return std::any_of(
        zone1.connectedZones.begin(), zone1.connectedZones.end(),
        [&zone2](const engine::Ref<WayPointsZoneBehaviour>& zone) { return zone.get() == &zone2; });
}

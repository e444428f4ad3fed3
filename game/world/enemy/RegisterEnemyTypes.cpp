/*
 * Enters the enemy's own components and the waypoint components in the registry, one call for each
 * class. Every call pairs a C++ type with a string key that repeats the class name. Scene files
 * hold those keys, so a renamed class must keep its old string, and two classes must not share
 * one.
 */
#include "game/world/enemy/RegisterEnemyTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzBodyParts.h"
#include "game/world/enemy/VuzSceneController.h"
#include "game/world/enemy/WayPointsDoorZones.h"
#include "game/world/enemy/WayPointsZoneBehaviour.h"
#include "game/world/enemy/WayPointsZoneKinds.h"
#include "game/world/enemy/WaypointBehaviour.h"

void RegisterEnemyTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<VuzBehaviour>(components, "VuzBehaviour");
    // The body part classes share a header, so neither has an include of its own name above.
    engine::registerComponent<HeadBehaviour>(components, "HeadBehaviour");
    engine::registerComponent<VuzBoneBehaviour>(components, "VuzBoneBehaviour");
    engine::registerComponent<VuzSceneController>(components, "VuzSceneController");
    // The zone kinds are separate component types, each with its own key, so a scene picks the
    // kind by name.
    engine::registerComponent<WayPointsZoneLocked>(components, "WayPointsZoneLocked");
    engine::registerComponent<WayPointsZoneSecretary>(components, "WayPointsZoneSecretary");
    engine::registerComponent<WayPointsZoneStore>(components, "WayPointsZoneStore");
    engine::registerComponent<WayPointsZoneLockedByCompuerta>(components, "WayPointsZoneLockedByCompuerta");
    engine::registerComponent<WayPointsZoneBehaviour>(components, "WayPointsZoneBehaviour");
    engine::registerComponent<WayPointsStartRoomZone>(components, "WayPointsStartRoomZone");
    engine::registerComponent<WayPointsZoneLockedByObras>(components, "WayPointsZoneLockedByObras");
    engine::registerComponent<WayPointsZoneEnableVuz>(components, "WayPointsZoneEnableVuz");
    engine::registerComponent<VuzDadZoneBehaviour>(components, "VuzDadZoneBehaviour");
    engine::registerComponent<WaypointBehaviour>(components, "WaypointBehaviour");
}

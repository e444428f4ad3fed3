/*
 * Describes the zones whose access is fixed and lets one of them start the enemy when the player
 * walks in. That zone keeps a flag which is set either by the tutorial's event or by its own start
 * request, so it asks the scene controller once. The actual start follows later, through the
 * controller's delayed call.
 */
#include "game/world/enemy/WayPointsZoneKinds.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/flow/GameManager.h"
#include "game/shared/GameplayEvents.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"

void WayPointsStartRoomZone::describe(engine::TypeBuilder<WayPointsStartRoomZone>& type)
{
    type.base<WayPointsZoneBehaviour>("WayPointsZoneBehaviour");
}

void WayPointsZoneLockedByObras::describe(engine::TypeBuilder<WayPointsZoneLockedByObras>& type)
{
    type.base<WayPointsZoneBehaviour>("WayPointsZoneBehaviour");
}

void WayPointsZoneEnableVuz::describe(engine::TypeBuilder<WayPointsZoneEnableVuz>& type)
{
    type.base<WayPointsZoneBehaviour>("WayPointsZoneBehaviour")
        .field("vuzEnabled", &WayPointsZoneEnableVuz::vuzEnabled);
}

void WayPointsZoneEnableVuz::awake()
{
    // The handler captures this zone, so the subscription is tied to its lifetime and must not
    // outlast it.
    GameplayEvents::current().enemyStartedByTutorial.subscribe(
        [this](const EnemyStartedByTutorial&) { vuzEnabled = true; }, lifetime());
}

void WayPointsZoneEnableVuz::OnPlayerEntered()
{
    const VuzBehaviour* vuz = VuzBehaviour::instance.get();
    const bool vuzActive = vuz && vuz->object().activeInHierarchy();
    const bool tutorial = GameManager::instance && GameManager::instance->tutorialEnabled;
    // The flag is not set on this path, so an entry turned away because of the tutorial or an
    // active enemy does not use up the zone's start.
    if (vuzEnabled || vuzActive || tutorial) {
        return;
    }
    if (!VuzSceneController::instance) {
        engine::Log::warning("no enemy scene controller to start the enemy", object().path());
        // Leaves before the flag is set, so a later entry tries again.
        return;
    }
    // The enemy becomes active only a second after the request; without the flag, leaving and
    // entering again within that second would request a second start.
    vuzEnabled = true;
    VuzSceneController::instance->StartVuzInNewScene();
}

void VuzDadZoneBehaviour::describe(engine::TypeBuilder<VuzDadZoneBehaviour>& type)
{
    type.base<WayPointsZoneBehaviour>("WayPointsZoneBehaviour");
}

/*
 * Registers the component and installer types this suite runs with: the player's world,
 * navigation, and the game modules around the enemy.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/navigation/RegisterNavigationTypes.h"
#include "game/cloud/RegisterCloudTypes.h"
#include "game/foundation/bevents/RegisterBEventsTypes.h"
#include "game/foundation/bulletpoints/RegisterBulletPointsTypes.h"
#include "game/foundation/data/RegisterDataTypes.h"
#include "game/purchases/RegisterPurchasesTypes.h"
#include "game/world/doors/RegisterDoorsTypes.h"
#include "game/world/enemy/RegisterEnemyTypes.h"
#include "game/world/items/RegisterItemsTypes.h"
#include "game/world/places/RegisterPlacesTypes.h"
#include "tests/game/world/RegisterPlayerWorldTypes.h"

// Both registries are filled in place. Modules that take the two may add installers besides
// components; navigation, doors, places, items and the enemy are given the component registry
// alone. A module whose components the enemy's level uses needs its call here.
void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterPlayerWorldTypes(components, installers);
    engine::registerNavigationTypes(components);

    RegisterBEventsTypes(components, installers);
    RegisterBulletPointsTypes(components, installers);
    RegisterDataTypes(components, installers);
    RegisterCloudTypes(components, installers);
    RegisterPurchasesTypes(components, installers);
    RegisterDoorsTypes(components);
    RegisterPlacesTypes(components);
    RegisterItemsTypes(components);
    RegisterEnemyTypes(components);
}

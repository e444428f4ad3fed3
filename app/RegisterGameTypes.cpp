/*
 * Fills the component and installer registries by calling one registration function per module,
 * the engine's modules first and the game's after them. It keeps no state of its own, and both
 * registries belong to the caller. main runs it before it builds the Runtime.
 */
#include "app/RegisterGameTypes.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/navigation/RegisterNavigationTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/timeline/RegisterTimelineTypes.h"
#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/video/RegisterVideoTypes.h"
#include "game/cloud/RegisterCloudTypes.h"
#include "game/flow/RegisterFlowTypes.h"
#include "game/foundation/bevents/RegisterBEventsTypes.h"
#include "game/foundation/bulletpoints/RegisterBulletPointsTypes.h"
#include "game/foundation/data/RegisterDataTypes.h"
#include "game/foundation/interaction/RegisterInteractionTypes.h"
#include "game/foundation/utils/RegisterUtilsTypes.h"
#include "game/interface/RegisterInterfaceTypes.h"
#include "game/monetization/RegisterMonetizationTypes.h"
#include "game/purchases/RegisterPurchasesTypes.h"
#include "game/world/doors/RegisterDoorsTypes.h"
#include "game/world/enemy/RegisterEnemyTypes.h"
#include "game/world/items/RegisterItemsTypes.h"
#include "game/world/places/RegisterPlacesTypes.h"
#include "game/world/player/RegisterPlayerTypes.h"
#include "game/world/puzzles/RegisterPuzzlesTypes.h"

// A new module needs two edits here: its include above, and its call at the place of its layer in
// the list below.
void RegisterGameTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    // The engine modules are given the component registry alone; installers are handed to game
    // modules only.
    engine::registerTweenTypes(components);
    engine::registerPhysicsTypes(components);
    engine::registerNavigationTypes(components);
    engine::registerAnimationTypes(components);
    engine::registerRenderTypes(components);
    engine::registerUiTypes(components);
    engine::registerVideoTypes(components);
    engine::registerTimelineTypes(components);

    // From here on the signatures differ: a module that is passed both registries can add
    // installers as well as component types.
    RegisterUtilsTypes(components, installers);
    RegisterBEventsTypes(components, installers);
    RegisterBulletPointsTypes(components, installers);
    RegisterInteractionTypes(components);
    RegisterDataTypes(components, installers);
    RegisterCloudTypes(components, installers);
    RegisterMonetizationTypes(components, installers);
    RegisterPurchasesTypes(components, installers);
    // The interface, flow and world modules below take component types only.
    RegisterInterfaceTypes(components);
    RegisterPuzzlesTypes(components);
    RegisterFlowTypes(components);
    RegisterPlayerTypes(components);
    RegisterDoorsTypes(components);
    RegisterPlacesTypes(components);
    RegisterItemsTypes(components);
    RegisterEnemyTypes(components);
}

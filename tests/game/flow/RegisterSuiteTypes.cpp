/*
 * Fills the component and installer registries with the engine and game types that this suite's
 * scenes and tests draw on, by calling each module's own register function.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/timeline/RegisterTimelineTypes.h"
#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/video/RegisterVideoTypes.h"
#include "game/flow/RegisterFlowTypes.h"
#include "game/foundation/utils/RegisterUtilsTypes.h"
#include "game/interface/RegisterInterfaceTypes.h"
#include "game/monetization/RegisterMonetizationTypes.h"
#include "game/purchases/RegisterPurchasesTypes.h"
#include "game/world/puzzles/RegisterPuzzlesTypes.h"

// Implements the function declared in the shared support header. A module whose call is absent
// here adds nothing to either registry through it, so a test that needs another module's
// components needs that module's header and call added.
void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerTweenTypes(components);
    engine::registerPhysicsTypes(components);
    engine::registerRenderTypes(components);
    engine::registerUiTypes(components);
    engine::registerVideoTypes(components);
    engine::registerTimelineTypes(components);

    RegisterUtilsTypes(components, installers);
    RegisterMonetizationTypes(components, installers);
    RegisterPurchasesTypes(components, installers);
    RegisterInterfaceTypes(components);
    RegisterPuzzlesTypes(components);
    RegisterFlowTypes(components);
}

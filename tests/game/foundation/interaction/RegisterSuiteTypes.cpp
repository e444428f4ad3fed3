/*
 * Registers the component types for this suite, the engine's first and then the game's own. The
 * utils and B-event steps receive the installer registry as well, while the interaction step adds
 * to the component registry alone.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "game/foundation/bevents/RegisterBEventsTypes.h"
#include "game/foundation/interaction/RegisterInteractionTypes.h"
#include "game/foundation/utils/RegisterUtilsTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerTweenTypes(components);
    engine::registerPhysicsTypes(components);
    engine::registerRenderTypes(components);
    engine::registerUiTypes(components);

    RegisterUtilsTypes(components, installers);
    RegisterBEventsTypes(components, installers);
    RegisterInteractionTypes(components);
}

/*
 * Fills the registries for the suite: engine types first, then the game's utilities, then the
 * components that the tests define themselves.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/render/RegisterRenderTypes.h"
#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "game/foundation/utils/RegisterUtilsTypes.h"

// Each defined next to its test types.
namespace utilstest {
// Declared by hand instead of through a header, so a parameter list changed only at the definition
// shows up as a link error.
void RegisterConnectivityTestTypes(engine::ComponentRegistry& components);
void RegisterComponentHelpersTestTypes(engine::ComponentRegistry& components);
void RegisterSmallUtilitiesTestTypes(engine::ComponentRegistry& components);
} // namespace utilstest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerTweenTypes(components);
    engine::registerRenderTypes(components);
    engine::registerUiTypes(components);

    RegisterUtilsTypes(components, installers);

    utilstest::RegisterConnectivityTestTypes(components);
    utilstest::RegisterComponentHelpersTestTypes(components);
    utilstest::RegisterSmallUtilitiesTestTypes(components);
}

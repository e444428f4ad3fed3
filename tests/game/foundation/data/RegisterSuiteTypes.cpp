/*
 * Fills the two registries handed in by the caller: the engine's tween, render and UI types go to
 * the component registry alone, the game's utils and data types to both, and the suite's own
 * installers to the installer registry last.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/render/RegisterRenderTypes.h"
#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "game/foundation/data/RegisterDataTypes.h"
#include "game/foundation/utils/RegisterUtilsTypes.h"

// Each defined next to its test types.
namespace datatest {
void RegisterDataTestInstallers(engine::InstallerRegistry& installers);
} // namespace datatest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerTweenTypes(components);
    engine::registerRenderTypes(components);
    engine::registerUiTypes(components);

    RegisterUtilsTypes(components, installers);
    RegisterDataTypes(components, installers);

    datatest::RegisterDataTestInstallers(installers);
}

#include "tests/support/RegisterSuiteTypes.h"

#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "game/interface/RegisterInterfaceTypes.h"

// Defined next to its test types.
namespace interfacetest {
void RegisterButtonTargetTypes(engine::ComponentRegistry& components);
} // namespace interfacetest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerTweenTypes(components);
    engine::registerUiTypes(components);
    RegisterInterfaceTypes(components);
    interfacetest::RegisterButtonTargetTypes(components);
}

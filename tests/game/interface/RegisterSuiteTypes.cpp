#include "tests/support/RegisterSuiteTypes.h"

#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "game/interface/RegisterInterfaceTypes.h"
#include "game/monetization/RegisterMonetizationTypes.h"

// Defined next to its test types.
namespace interfacetest {
void RegisterButtonTargetTypes(engine::ComponentRegistry& components);
} // namespace interfacetest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerTweenTypes(components);
    engine::registerUiTypes(components);
    // The HUD's video buttons follow the rewarded advert.
    RegisterMonetizationTypes(components, installers);
    RegisterInterfaceTypes(components);
    interfacetest::RegisterButtonTargetTypes(components);
}

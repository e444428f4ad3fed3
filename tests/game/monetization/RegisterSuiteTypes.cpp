#include "tests/support/RegisterSuiteTypes.h"

#include "game/monetization/RegisterMonetizationTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterMonetizationTypes(components, installers);
}

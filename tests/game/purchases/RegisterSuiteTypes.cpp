#include "tests/support/RegisterSuiteTypes.h"

#include "game/purchases/RegisterPurchasesTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterPurchasesTypes(components, installers);
}

/*
 * Gives the test suite the game's own registration by passing both registries to
 * RegisterGameTypes.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "app/RegisterGameTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterGameTypes(components, installers);
}

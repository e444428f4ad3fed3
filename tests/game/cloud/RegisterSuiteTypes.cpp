/*
 * Hands the suite's component and installer registries to the cloud types' registration.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "game/cloud/RegisterCloudTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterCloudTypes(components, installers);
}

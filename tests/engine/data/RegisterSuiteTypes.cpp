#include "tests/support/RegisterSuiteTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& /*components*/, engine::InstallerRegistry& /*installers*/)
{
    // These tests load no component type by name.
}

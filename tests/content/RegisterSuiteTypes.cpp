#include "tests/support/RegisterSuiteTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& /*components*/, engine::InstallerRegistry& /*installers*/)
{
    // The media walk reads the content's files; it loads no component type.
}

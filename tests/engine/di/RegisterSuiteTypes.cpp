#include "tests/support/RegisterSuiteTypes.h"

// Each defined next to its test types.
namespace engine {
void RegisterApplicationContextTestTypes(engine::InstallerRegistry& installers);
} // namespace engine

void RegisterSuiteTypes(engine::ComponentRegistry& /*components*/, engine::InstallerRegistry& installers)
{
    engine::RegisterApplicationContextTestTypes(installers);
}

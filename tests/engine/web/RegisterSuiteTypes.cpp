#include "tests/support/RegisterSuiteTypes.h"

// Each defined next to its test types.
namespace enginetest {
void RegisterWebFrameTestTypes(engine::ComponentRegistry& components);
} // namespace enginetest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    enginetest::RegisterWebFrameTestTypes(components);
}

/*
 * Fills the component registry with the physics and navigation types, then with this suite's own
 * agent test types; no installers are added, so that argument goes unused.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/navigation/RegisterNavigationTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"

// Each defined next to its test types.
namespace navigationtest {
void RegisterNavAgentTestTypes(engine::ComponentRegistry& components);
} // namespace navigationtest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerPhysicsTypes(components);
    engine::registerNavigationTypes(components);

    navigationtest::RegisterNavAgentTestTypes(components);
}

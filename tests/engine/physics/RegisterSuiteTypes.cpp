/*
 * Adds the engine's physics component types and the suite's own two to the registry, under the
 * names "ContactLog" and "MaskHolder"; it registers no installers.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "tests/engine/physics/PhysicsFixture.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerPhysicsTypes(components);

    engine::registerComponent<physicstest::ContactLog>(components, "ContactLog");
    engine::registerComponent<physicstest::MaskHolder>(components, "MaskHolder");
}

#include "tests/support/RegisterSuiteTypes.h"

#include "engine/animation/RegisterAnimationTypes.h"

// Each defined next to its test types.
namespace animatortest {
void RegisterAnimatorTestTypes(engine::ComponentRegistry& components);
} // namespace animatortest

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerAnimationTypes(components);

    animatortest::RegisterAnimatorTestTypes(components);
}

/*
 * Registers the engine's tween types, which the tween tests use.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/tween/RegisterTweenTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerTweenTypes(components);
}

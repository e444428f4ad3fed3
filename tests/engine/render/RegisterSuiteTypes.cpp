/*
 * Registers the render component types for this suite and ignores the installers.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/render/RegisterRenderTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerRenderTypes(components);
}

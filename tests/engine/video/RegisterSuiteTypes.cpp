/*
 * Supplies the render, UI and video component types, as the video tests show a player's texture on
 * raw images and mesh renderers.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/video/RegisterVideoTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& /*installers*/)
{
    engine::registerRenderTypes(components);
    engine::registerUiTypes(components);
    engine::registerVideoTypes(components);
}

/*
 * Registers the engine's render and UI components along with the event and bullet point types, as
 * the badge scenes use icon images besides the game's own components.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "game/foundation/bevents/RegisterBEventsTypes.h"
#include "game/foundation/bulletpoints/RegisterBulletPointsTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerRenderTypes(components);
    engine::registerUiTypes(components);

    RegisterBEventsTypes(components, installers);
    RegisterBulletPointsTypes(components, installers);
}

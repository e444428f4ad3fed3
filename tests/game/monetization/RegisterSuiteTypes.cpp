/*
 * Fills the registries for this suite: the UI and timeline components of the engine, then the
 * game's event and monetization types, which also receive the installer registry.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/timeline/RegisterTimelineTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "game/foundation/bevents/RegisterBEventsTypes.h"
#include "game/monetization/RegisterMonetizationTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    engine::registerUiTypes(components);
    engine::registerTimelineTypes(components);
    RegisterBEventsTypes(components, installers);
    RegisterMonetizationTypes(components, installers);
}

/*
 * Gathers the component types this suite's scenes need into one registry: the player world's with
 * its installers, the items' and the action tests' own.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "game/world/items/RegisterItemsTypes.h"
#include "tests/game/world/RegisterPlayerWorldTypes.h"

// Each defined next to its test types.
void RegisterActionsTestTypes(engine::ComponentRegistry& components);

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterPlayerWorldTypes(components, installers);
    RegisterItemsTypes(components);

    RegisterActionsTestTypes(components);
}

/*
 * Registers the component types the door tests use; the installers are handed only to the player
 * world's registration, beside its components.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "engine/navigation/RegisterNavigationTypes.h"
#include "game/world/doors/RegisterDoorsTypes.h"
#include "tests/game/world/RegisterPlayerWorldTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterPlayerWorldTypes(components, installers);
    engine::registerNavigationTypes(components);

    RegisterDoorsTypes(components);
}

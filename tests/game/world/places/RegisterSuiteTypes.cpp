/*
 * Registers the player world's component types and then those of the places, which this suite's
 * level is built from.
 */
#include "tests/support/RegisterSuiteTypes.h"

#include "game/world/places/RegisterPlacesTypes.h"
#include "tests/game/world/RegisterPlayerWorldTypes.h"

void RegisterSuiteTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    RegisterPlayerWorldTypes(components, installers);
    RegisterPlacesTypes(components);
}

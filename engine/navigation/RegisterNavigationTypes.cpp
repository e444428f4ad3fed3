/*
 * Ties each navigation component type to a text name in the caller's registry; changing a string
 * here breaks scene files using the old one.
 */
#include "engine/navigation/RegisterNavigationTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavCut.h"
#include "engine/navigation/NavLink.h"

namespace engine {

void registerNavigationTypes(ComponentRegistry& components)
{
    registerComponent<NavAgent>(components, "NavAgent");
    registerComponent<NavCut>(components, "NavCut");
    registerComponent<NavLink>(components, "NavLink");
}

} // namespace engine

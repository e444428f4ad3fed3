#pragma once

namespace engine {

class ComponentRegistry;

// The navigation module's component types, under the names scene files use.
void registerNavigationTypes(ComponentRegistry& components);

} // namespace engine

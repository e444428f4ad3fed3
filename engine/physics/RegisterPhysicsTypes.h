#pragma once

namespace engine {

class ComponentRegistry;

// The physics module's component types, under the names scene files use.
void registerPhysicsTypes(ComponentRegistry& components);

} // namespace engine

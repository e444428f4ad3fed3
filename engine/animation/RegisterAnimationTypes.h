#pragma once

namespace engine {

class ComponentRegistry;

// The animation module's component types, under the names scene files use.
void registerAnimationTypes(ComponentRegistry& components);

} // namespace engine

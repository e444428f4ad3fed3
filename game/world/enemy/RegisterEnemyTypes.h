#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The enemy module's component types, under the names scene files use.
void RegisterEnemyTypes(engine::ComponentRegistry& components);

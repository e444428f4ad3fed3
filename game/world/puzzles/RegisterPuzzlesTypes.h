#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The puzzles module's component types, under the names scene files use.
void RegisterPuzzlesTypes(engine::ComponentRegistry& components);

#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The player module's component types, under the names scene files use.
void RegisterPlayerTypes(engine::ComponentRegistry& components);

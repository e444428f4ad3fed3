#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The interface module's component types, under the names scene files use.
void RegisterInterfaceTypes(engine::ComponentRegistry& components);

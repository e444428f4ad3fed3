#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The doors module's component types, under the names scene files use.
void RegisterDoorsTypes(engine::ComponentRegistry& components);

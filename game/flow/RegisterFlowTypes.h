#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The flow module's component types, under the names scene files use.
void RegisterFlowTypes(engine::ComponentRegistry& components);

#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The items module's component types, under the names scene files use.
void RegisterItemsTypes(engine::ComponentRegistry& components);

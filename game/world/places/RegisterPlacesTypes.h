#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The places module's component types, under the names scene files use.
void RegisterPlacesTypes(engine::ComponentRegistry& components);

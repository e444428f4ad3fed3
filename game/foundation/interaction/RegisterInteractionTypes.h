#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The B-interactables module's component types, under the names scene files use.
void RegisterInteractionTypes(engine::ComponentRegistry& components);

#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The monetization module's component types, under the names scene files use.
void RegisterMonetizationTypes(engine::ComponentRegistry& components);

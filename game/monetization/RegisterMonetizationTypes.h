#pragma once

namespace engine {
class ComponentRegistry;
class InstallerRegistry;
} // namespace engine

// The monetization module's component types and installers, under the
// names scene files and content/context.json use.
void RegisterMonetizationTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers);

#pragma once

namespace engine {
class ComponentRegistry;
class InstallerRegistry;
} // namespace engine

// The purchases module's component types and installers, under the names
// scene files and content/context.json use.
void RegisterPurchasesTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers);

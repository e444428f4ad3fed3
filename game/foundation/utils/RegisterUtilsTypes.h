#pragma once

namespace engine {
class ComponentRegistry;
class InstallerRegistry;
} // namespace engine

// The foundation utilities module's component types, under the names scene files use,
// and its installers, under the names content/context.json uses.
void RegisterUtilsTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers);

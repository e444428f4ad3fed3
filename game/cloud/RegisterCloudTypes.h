#pragma once

namespace engine {
class ComponentRegistry;
class InstallerRegistry;
} // namespace engine

// The cloud module's component types, under the names scene files use, and
// its installers, under the names content/context.json uses.
void RegisterCloudTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers);

#pragma once

namespace engine {
class ComponentRegistry;
class InstallerRegistry;
} // namespace engine

// Every component type and installer the game can load: each module's
// registration list, called once, in layer order. The executable fills the
// process-wide registries with it before the first scene loads.
void RegisterGameTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers);

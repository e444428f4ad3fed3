#pragma once

namespace engine {
class ComponentRegistry;
class InstallerRegistry;
} // namespace engine

// The types every world test plays with: the engine's, the foundation's
// utilities and the modules up to the player. A world suite adds its own
// module's list (and what else its scenes hold) after it.
void RegisterPlayerWorldTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers);

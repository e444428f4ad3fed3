#pragma once

namespace engine {
class ComponentRegistry;
} // namespace engine

// The game's remote-configuration setters, under the names scene files use.
void RegisterRemoteSetterTypes(engine::ComponentRegistry& components);

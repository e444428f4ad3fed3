#pragma once

namespace engine {

class ComponentRegistry;

// The video module's component types, under the names scene files use.
void registerVideoTypes(ComponentRegistry& components);

} // namespace engine

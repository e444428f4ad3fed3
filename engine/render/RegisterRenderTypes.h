#pragma once

namespace engine {

class ComponentRegistry;

// The render module's component types, under the names scene files use.
void registerRenderTypes(ComponentRegistry& components);

} // namespace engine

#pragma once

namespace engine {

class ComponentRegistry;

// The interface model module's component types, under the names scene files use.
void registerUiTypes(ComponentRegistry& components);

} // namespace engine

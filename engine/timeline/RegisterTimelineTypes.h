#pragma once

namespace engine {

class ComponentRegistry;

// The timeline module's component types, under the names scene files use.
void registerTimelineTypes(ComponentRegistry& components);

} // namespace engine

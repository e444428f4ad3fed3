#pragma once

namespace engine {

class ComponentRegistry;

// The tween module's component types, under the names scene files use.
void registerTweenTypes(ComponentRegistry& components);

} // namespace engine

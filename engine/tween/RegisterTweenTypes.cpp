/*
 * Registers TweenAnimation with the component registry, under the same name as its class.
 */
#include "engine/tween/RegisterTweenTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

void registerTweenTypes(ComponentRegistry& components)
{
    registerComponent<TweenAnimation>(components, "TweenAnimation");
}

} // namespace engine

/*
 * Makes the animator and the clip player known to the component registry, each under its own type
 * name.
 */
#include "engine/animation/RegisterAnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void registerAnimationTypes(ComponentRegistry& components)
{
    registerComponent<Animator>(components, "Animator");
    registerComponent<ClipPlayer>(components, "ClipPlayer");
}

} // namespace engine

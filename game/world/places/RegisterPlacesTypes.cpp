/*
 * Adds the module's components to the registry in one call, each under a string equal to its class
 * name.
 */
#include "game/world/places/RegisterPlacesTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/world/places/HiddingPlaceBehaviour.h"
#include "game/world/places/KartController.h"
#include "game/world/places/LadderTriggerBehaviour.h"
#include "game/world/places/PlayerSceneController.h"
#include "game/world/places/VanBehaviour.h"
#include "game/world/places/VanSceneBehaviour.h"
#include "game/world/places/VanTriggerBehaviour.h"

void RegisterPlacesTypes(engine::ComponentRegistry& components)
{
    // The string, not the class, is what a scene file refers to: renaming a class must leave its
    // string alone. A new component of this module needs its own line here before scenes can name
    // it.
    engine::registerComponent<HiddingPlaceBehaviour>(components, "HiddingPlaceBehaviour");
    engine::registerComponent<KartController>(components, "KartController");
    engine::registerComponent<LadderTriggerBehaviour>(components, "LadderTriggerBehaviour");
    engine::registerComponent<PlayerSceneController>(components, "PlayerSceneController");
    engine::registerComponent<VanBehaviour>(components, "VanBehaviour");
    engine::registerComponent<VanSceneBehaviour>(components, "VanSceneBehaviour");
    engine::registerComponent<VanTriggerBehaviour>(components, "VanTriggerBehaviour");
}

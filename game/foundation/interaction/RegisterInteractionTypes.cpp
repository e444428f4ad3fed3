/*
 * Enters the interaction component types into a registry owned by the caller, pairing each type
 * with a text name. The function keeps nothing itself, so the registry has to be passed in before
 * anything looks these names up in it.
 */
#include "game/foundation/interaction/RegisterInteractionTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/foundation/interaction/infrastructure/AchieveEvent.h"
#include "game/foundation/interaction/infrastructure/AnimateDoor.h"
#include "game/foundation/interaction/infrastructure/BInteractable.h"
#include "game/foundation/interaction/infrastructure/CheckEvent.h"
#include "game/foundation/interaction/infrastructure/CheckRotation.h"
#include "game/foundation/interaction/infrastructure/DebugLog.h"
#include "game/foundation/interaction/infrastructure/DisableBInteractable.h"
#include "game/foundation/interaction/infrastructure/DisableCollider.h"
#include "game/foundation/interaction/infrastructure/EnableBInteractable.h"
#include "game/foundation/interaction/infrastructure/FailEvent.h"
#include "game/foundation/interaction/infrastructure/InteractBInteractable.h"
#include "game/foundation/interaction/infrastructure/InteractBInteractableOnConditionFails.h"
#include "game/foundation/interaction/infrastructure/RotateTransform.h"

// A new interaction component needs both its include above and a line here; the include alone
// registers nothing.
void RegisterInteractionTypes(engine::ComponentRegistry& components)
{
    // The name is a separate literal that the compiler does not compare with the template
    // argument. Renaming a class leaves its registered name unchanged, and a copied line with only
    // one of the two edited still compiles but pairs a type with another type's name.
    engine::registerComponent<AchieveEvent>(components, "AchieveEvent");
    engine::registerComponent<AnimateDoor>(components, "AnimateDoor");
    engine::registerComponent<BInteractable>(components, "BInteractable");
    engine::registerComponent<CheckEvent>(components, "CheckEvent");
    engine::registerComponent<CheckRotation>(components, "CheckRotation");
    engine::registerComponent<DebugLog>(components, "DebugLog");
    engine::registerComponent<DisableBInteractable>(components, "DisableBInteractable");
    engine::registerComponent<DisableCollider>(components, "DisableCollider");
    engine::registerComponent<EnableBInteractable>(components, "EnableBInteractable");
    engine::registerComponent<FailEvent>(components, "FailEvent");
    engine::registerComponent<InteractBInteractable>(components, "InteractBInteractable");
    // Registered as a type of its own, next to InteractBInteractable: neither entry stands in for
    // the other.
    engine::registerComponent<InteractBInteractableOnConditionFails>(components,
                                                                     "InteractBInteractableOnConditionFails");
    engine::registerComponent<RotateTransform>(components, "RotateTransform");
}

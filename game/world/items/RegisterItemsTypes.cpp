/*
 * Enters six component types in the given registry, pairing each class with the string it is
 * looked up by.
 */
#include "game/world/items/RegisterItemsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/world/items/CutSceneHelper.h"
#include "game/world/items/JumpAction.h"
#include "game/world/items/UseAnimationAction.h"
#include "game/world/items/UsePuzleAction.h"
#include "game/world/items/UsePuzleActionWeapon.h"
#include "game/world/items/UsePuzleItemAction.h"

void RegisterItemsTypes(engine::ComponentRegistry& components)
{
    // The strings are separate from the class names, so a renamed class must keep its string or
    // scenes that use it no longer find the type.
    engine::registerComponent<CutSceneHelper>(components, "CutSceneHelper");
    engine::registerComponent<JumpAction>(components, "JumpAction");
    engine::registerComponent<UseAnimationAction>(components, "UseAnimationAction");
    engine::registerComponent<UsePuzleAction>(components, "UsePuzleAction");
    engine::registerComponent<UsePuzleActionWeapon>(components, "UsePuzleActionWeapon");
    engine::registerComponent<UsePuzleItemAction>(components, "UsePuzleItemAction");
}

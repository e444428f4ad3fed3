/*
 * Lets the player take a weapon that a character holds out. Initialize copies the keys from the
 * carried item's record, and Interact performs the puzzle action, closes the item, notifies the
 * character and hides the weapon, in that order.
 */
#include "game/world/items/UsePuzleActionWeapon.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/world/items/ActionRecord.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/ItemRecordBinding.h"

void UsePuzleActionWeapon::describe(engine::TypeBuilder<UsePuzleActionWeapon>& type)
{
    type.base<InteractableItem>("InteractableItem")
        .field("interactableItemName", &UsePuzleActionWeapon::interactableItemName)
        .field("nameKey", &UsePuzleActionWeapon::nameKey)
        .field("interactionKey", &UsePuzleActionWeapon::interactionKey)
        .field("tryInteractionKey", &UsePuzleActionWeapon::tryInteractionKey)
        .field("actionName", &UsePuzleActionWeapon::actionName)
        .field("charlie", &UsePuzleActionWeapon::charlie);
}

std::string UsePuzleActionWeapon::localizedName() const
{
    return translated(nameKey);
}

std::string UsePuzleActionWeapon::localizedInteractionName() const
{
    return translated(interactionKey);
}

void UsePuzleActionWeapon::Initialize()
{
    // The name here is that of a carried item, so the record comes from the manager's puzzle items
    // and not through the binding the other actions use. A missing manager and a missing record
    // end the same way: a warning, and the keys stay as authored. The try key is not touched in
    // either case.
    const PuzleItemData* record =
        InteractableItemsManager::instance
            ? InteractableItemsManager::instance->GetPuzleItemData(interactableItemName)
            : nullptr;
    if (record) {
        nameKey = record->nameKey;
        interactionKey = record->interactionKey;
    } else {
        engine::Log::warning("no item record " + engine::enumName(interactableItemName), object().name());
    }
    InteractableItem::Initialize();
}

namespace {

// The character's own reaction, on whichever of its components has it.
void tellCharacterWeaponTaken(const engine::Ref<engine::Object>& character, const engine::Object& item)
{
    if (character) {
        for (std::size_t i = 0; i < character->componentCount(); ++i) {
            engine::Component& component = character->componentAt(i);
            // The method is found by its registered name, so this code need not know the
            // character's class. The first component that has it gets the call and the search
            // ends.
            if (component.type().methods.contains("OnPlayerTakeWeapon")) {
                component.invokeMethodGuarded("OnPlayerTakeWeapon");
                return;
            }
        }
    }
    // Reached both when no character is assigned and when none of its components has the method.
    engine::Log::warning("no character to hand over the weapon", item.name());
}

} // namespace

void UsePuzleActionWeapon::Interact()
{
    makePuzleAction(actionName, *this);
    interactionAvailable = false;
    // The character is told while the weapon object is still active; it is hidden only afterwards.
    tellCharacterWeaponTaken(charlie, object());
    object().setActive(false);
    InteractableItem::Interact();
}

/*
 * Performs a named puzzle action on a tap and then closes itself unless it is marked as
 * repeatable. Initialize binds the keys and the record that the texts and the icon are read from,
 * and Interact does the rest through makePuzleAction.
 */
#include "game/world/items/UsePuzleAction.h"

#include "game/world/items/ActionRecord.h"
#include "game/world/player/ItemRecordBinding.h"
#include "game/world/player/PlayerController.h"

void UsePuzleAction::describe(engine::TypeBuilder<UsePuzleAction>& type)
{
    type.base<InteractableItem>("InteractableItem")
        .field("interactableItemName", &UsePuzleAction::interactableItemName)
        .field("nameKey", &UsePuzleAction::nameKey)
        .field("interactionKey", &UsePuzleAction::interactionKey)
        .field("tryInteractionKey", &UsePuzleAction::tryInteractionKey)
        .field("actionName", &UsePuzleAction::actionName)
        .field("canInteractMultipleTimes", &UsePuzleAction::canInteractMultipleTimes)
        .field("canInteractWhileVuzIsNear", &UsePuzleAction::canInteractWhileVuzIsNear);
}

std::string UsePuzleAction::localizedName() const
{
    return translated(nameKey);
}

std::string UsePuzleAction::localizedInteractionName() const
{
    return translated(interactionKey);
}

std::string UsePuzleAction::iconSprite() const
{
    return recordIcon(data);
}

void UsePuzleAction::Interact()
{
    const PlayerController* player = PlayerController::instance.get();
    // The refusal needs a player who knows of the chase; with no player the action goes ahead.
    // Returning here leaves the item available, so the player can try again later.
    if (!canInteractWhileVuzIsNear && player && player->knowFollowedByEnemie) {
        showMessage("message_rodnear", 8.0f);
        return;
    }
    makePuzleAction(actionName, *this);
    // Done after the action, so for a single-use item this overrides any availability set during
    // the call.
    if (!canInteractMultipleTimes) {
        interactionAvailable = false;
    }
}

void UsePuzleAction::Initialize()
{
    bindItemRecord(interactableItemName, object(), nameKey, interactionKey, tryInteractionKey);
    data = actionRecord(interactableItemName);
    InteractableItem::Initialize();
}

/*
 * Lets the player use a particular carried item on something in the world. Interact and
 * CompleteInteract both lead to InteractAction, which goes on only while the needed item is in
 * hand, then reports the use to the level controller and closes the action. CompleteInteract can
 * also supply the item itself by placing it in the player's hand for the length of the call. The
 * player's currentItem and carryingItem are the state these methods share, and they have to change
 * together.
 */
#include "game/world/items/UsePuzleItemAction.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/GameUIManager.h"
#include "game/world/items/ActionRecord.h"
#include "game/world/player/InteractableItemsManager.h"
#include "game/world/player/ItemRecordBinding.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PuzleItemBehaviour.h"
#include "game/world/puzzles/PuzlesManager.h"

void UsePuzleItemAction::describe(engine::TypeBuilder<UsePuzleItemAction>& type)
{
    type.base<InteractableItem>("InteractableItem")
        .field("interactableItemName", &UsePuzleItemAction::interactableItemName)
        .field("nameKey", &UsePuzleItemAction::nameKey)
        .field("interactionKey", &UsePuzleItemAction::interactionKey)
        .field("tryInteractionKey", &UsePuzleItemAction::tryInteractionKey)
        .field("tryInteractionMessage", &UsePuzleItemAction::tryInteractionMessage)
        .field("useItemName", &UsePuzleItemAction::useItemName)
        .field("actionName", &UsePuzleItemAction::actionName)
        .field("disableColliderOnUsed", &UsePuzleItemAction::disableColliderOnUsed)
        .method("InteractAction", &UsePuzleItemAction::InteractAction);
}

std::string UsePuzleItemAction::localizedName() const
{
    return translated(nameKey);
}

std::string UsePuzleItemAction::localizedInteractionName() const
{
    return translated(interactionKey);
}

std::string UsePuzleItemAction::iconSprite() const
{
    return recordIcon(data);
}

std::string UsePuzleItemAction::localizedTryInteractionName() const
{
    return translated(tryInteractionKey);
}

std::string UsePuzleItemAction::tryInteractionLocalizedMessage() const
{
    return translated(tryInteractionMessage);
}

void UsePuzleItemAction::Initialize()
{
    // Without a record the keys stay as authored.
    bindItemRecord(interactableItemName, object(), nameKey, interactionKey, tryInteractionKey);
    data = actionRecord(interactableItemName);
    // A puzzle already solved when the item is set up gets the same collider state that
    // InteractAction leaves behind. Without a puzzle manager the collider stays on.
    if (disableColliderOnUsed && PuzlesManager::instance &&
        PuzlesManager::instance->IsCompleted(actionName)) {
        disableCollider();
    }
    InteractableItem::Initialize();
}

void UsePuzleItemAction::Interact()
{
    // The base step runs even when the needed item is missing. A call to InteractAction by name
    // skips it.
    InteractableItem::Interact();
    InteractAction();
}

void UsePuzleItemAction::InteractAction()
{
    // Without the item nothing changes but the message, and an empty message means silence. The
    // action stays available for another try.
    if (!holdsNeededItem()) {
        if (!tryInteractionMessage.empty()) {
            showMessage(tryInteractionMessage, 10.0f);
        }
        return;
    }
    if (GamePlayController::instance) {
        GamePlayController::instance->OnUsePuzleItem(actionName, true);
    } else {
        engine::Log::warning("no level controller to use " + engine::enumName(useItemName) + " in",
                             object().name());
    }
    // From here on the steps run with or without a level controller.
    interactionAvailable = false;
    // The button is hidden only for items that can be completed this way, since the action it
    // offered is now done.
    if (canCompleteWithRV && GameUIManager::instance) {
        GameUIManager::setShown(GameUIManager::instance->completeInteractButton, false);
    }
    if (disableColliderOnUsed) {
        disableCollider();
    }
}

void UsePuzleItemAction::CompleteInteract()
{
    // With the item already in hand no swap is needed, so this goes straight to the action and
    // skips both base steps.
    if (holdsNeededItem()) {
        InteractAction();
        return;
    }
    PlayerController* player = PlayerController::instance.get();
    engine::Ref<PuzleItemBehaviour> needed =
        InteractableItemsManager::instance ? InteractableItemsManager::instance->GetPuzleItem(useItemName)
                                           : engine::Ref<PuzleItemBehaviour>{};
    // Nothing has been changed yet, so returning here leaves the hand as it was. The warning names
    // the missing item when there is a player, and otherwise says that the player is missing.
    if (!player || !needed) {
        engine::Log::warning("no " +
                                 std::string(player ? "item " + engine::enumName(useItemName) : "player") +
                                 " to complete the action with",
                             object().name());
        return;
    }
    // The needed item goes into the hand for the moment, and the hand gets
    // back what it held.
    const engine::Ref<PuzleItemBehaviour> held = player->carryingItem ? player->currentItem : nullptr;
    // The check at the top failed because the hand lacked this item. InteractAction repeats that
    // check inside Interact, so the swap has to come first.
    player->currentItem = needed;
    player->carryingItem = true;
    if (GamePlayController::instance) {
        GamePlayController::instance->OnTakePuzleItem(*needed);
    }
    Interact();
    InteractableItem::CompleteInteract();
    // The instance is read again because the calls above may have ended the player's life. If the
    // hand held a key before, the key returns and carryingItem is true; if it was empty, held is
    // null and carryingItem becomes false.
    if (PlayerController* after = PlayerController::instance.get()) {
        after->currentItem = held;
        after->carryingItem = static_cast<bool>(held);
    }
}

bool UsePuzleItemAction::holdsNeededItem() const
{
    const PlayerController* player = PlayerController::instance.get();
    // No player counts as not holding the item.
    return player && player->holds(useItemName);
}

void UsePuzleItemAction::disableCollider()
{
    // An item without a collider is left as it is, so the option does no harm there.
    if (engine::Ref<engine::Collider> collider = getComponent<engine::Collider>()) {
        collider->setEnabled(false);
    }
}

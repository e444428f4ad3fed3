/*
 * Shows one localized message on use; Initialize ties the item to its registry record, and the
 * name and action texts are translated from the keys each time they are asked for.
 */
#include "game/world/player/InteractableItemMessage.h"

#include "engine/core/Transform.h"
#include "game/interface/MessagesManager.h"
#include "game/world/player/ItemRecordBinding.h"

void InteractableItemMessage::describe(engine::TypeBuilder<InteractableItemMessage>& type)
{
    type.base<InteractableItem>("InteractableItem")
        .field("messageKey", &InteractableItemMessage::messageKey)
        .field("interactableItemName", &InteractableItemMessage::interactableItemName)
        .field("nameKey", &InteractableItemMessage::nameKey)
        .field("interactionKey", &InteractableItemMessage::interactionKey)
        .field("tryInteractionKey", &InteractableItemMessage::tryInteractionKey);
}

std::string InteractableItemMessage::localizedName() const
{
    return translated(nameKey);
}

std::string InteractableItemMessage::localizedInteractionName() const
{
    return translated(interactionKey);
}

void InteractableItemMessage::Interact()
{
    if (MessagesManager::instance) {
        // The key goes to the manager untranslated, unlike the texts for the interaction button.
        MessagesManager::instance->ShowLocalizedMessage(messageKey, 8.0f);
    }
}

void InteractableItemMessage::Initialize()
{
    bindItemRecord(interactableItemName, object(), nameKey, interactionKey, tryInteractionKey);
    // This override does not call the base version, so it stores the transform here.
    mTrans = &transform();
}

/*
 * Supplies what usable items share: awake runs the virtual Initialize, the icon falls back to the
 * items manager's default, and a completed interaction hides its button and withdraws the offer.
 */
#include "game/world/player/InteractableItem.h"

#include "engine/core/Transform.h"
#include "game/interface/GameUIManager.h"
#include "game/world/player/InteractableItemsManager.h"

void InteractableItem::describe(engine::TypeBuilder<InteractableItem>& type)
{
    type.field("interactionAvailable", &InteractableItem::interactionAvailable)
        .field("canCompleteWithRV", &InteractableItem::canCompleteWithRV)
        .field("interactionName", &InteractableItem::interactionName)
        .method("Interact", &InteractableItem::Interact)
        .method("InteractOnPress", &InteractableItem::InteractOnPress)
        .method("CompleteInteract", &InteractableItem::CompleteInteract)
        .method("VuzInteraction", &InteractableItem::VuzInteraction);
}

void InteractableItem::awake()
{
    Initialize();
}

std::string InteractableItem::iconSprite() const
{
    // An empty name means there is no manager to ask.
    return InteractableItemsManager::instance ? InteractableItemsManager::instance->defaultInteractSprite
                                              : std::string{};
}

void InteractableItem::CompleteInteract()
{
    if (GameUIManager::instance) {
        GameUIManager::setShown(GameUIManager::instance->completeInteractButton, false);
    }
    // Cleared even when there is no UI, so the offer ends either way.
    canCompleteWithRV = false;
}

void InteractableItem::Initialize()
{
    // An override that does not call this one has to set mTrans itself, as the button and message
    // kinds do.
    mTrans = &transform();
}

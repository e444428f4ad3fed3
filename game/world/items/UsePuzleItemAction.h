#pragma once

#include <string>

#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemTypes.h"

// A puzzle action that needs an item in the hand (a key in a lock, a fuse
// in a box): done with the item, it uses the item up and completes the
// puzzle; without it, it says what is missing. A watched rewarded advert
// completes it by lending the needed item for the moment.
class UsePuzleItemAction : public InteractableItem {
public:
    static void describe(engine::TypeBuilder<UsePuzleItemAction>& type);

    std::string localizedName() const override;
    std::string localizedInteractionName() const override;
    std::string iconSprite() const override;
    std::string localizedTryInteractionName() const override;
    std::string tryInteractionLocalizedMessage() const;

    void Interact() override;
    void CompleteInteract() override;
    void Initialize() override;
    // The use itself; kinds with their own use override it.
    virtual void InteractAction();

    InteractableItemName interactableItemName = InteractableItemName::NONE;
    InteractableItemData data;
    std::string nameKey;
    std::string interactionKey;
    std::string tryInteractionKey;
    std::string tryInteractionMessage;
    PuzleItemName useItemName = PuzleItemName::NONE;
    PuzleName actionName = PuzleName::NONE;
    bool disableColliderOnUsed = false;

private:
    bool holdsNeededItem() const;
    void disableCollider();
};

#pragma once

#include <string>

#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemTypes.h"

// A puzzle action done by a tap (opening, reading, pulling...): it tells
// the level controller, and then stays unavailable unless it may be done
// again. Some refuse while the player knows the enemy is chasing him.
class UsePuzleAction : public InteractableItem {
public:
    static void describe(engine::TypeBuilder<UsePuzleAction>& type);

    std::string localizedName() const override;
    std::string localizedInteractionName() const override;
    std::string iconSprite() const override;
    std::string localizedTryInteractionName() const override { return tryInteractionKey; }

    void Interact() override;
    void Initialize() override;

    InteractableItemName interactableItemName = InteractableItemName::NONE;
    std::string nameKey;
    std::string interactionKey;
    std::string tryInteractionKey;
    PuzleName actionName = PuzleName::NONE;
    InteractableItemData data;
    bool canInteractMultipleTimes = false;
    bool canInteractWhileVuzIsNear = true;
};

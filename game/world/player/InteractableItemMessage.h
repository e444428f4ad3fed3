/*
 * Adds to the common usable item a key for the message it shows and the translation keys for its
 * prompt.
 */
#pragma once

#include <string>

#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemTypes.h"

// A plaque or object that only shows a message when used.
class InteractableItemMessage : public InteractableItem {
public:
    static void describe(engine::TypeBuilder<InteractableItemMessage>& type);

    std::string localizedName() const override;
    std::string localizedInteractionName() const override;
    std::string localizedTryInteractionName() const override { return tryInteractionKey; }

    void Interact() override;
    // Replaces the base version, so it has to set mTrans as well as bind the record.
    void Initialize() override;

    std::string messageKey;
    InteractableItemName interactableItemName = InteractableItemName::NONE;
    std::string nameKey;
    std::string interactionKey;
    std::string tryInteractionKey;
};

#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/shared/PuzleTypes.h"
#include "game/world/player/InteractableItem.h"

// A weapon a friendly character holds out: taking it performs the puzzle
// action, tells the character and removes the offered weapon from view.
class UsePuzleActionWeapon : public InteractableItem {
public:
    static void describe(engine::TypeBuilder<UsePuzleActionWeapon>& type);

    std::string localizedName() const override;
    std::string localizedInteractionName() const override;
    std::string localizedTryInteractionName() const override { return tryInteractionKey; }

    void Interact() override;
    void Initialize() override;

    // The carried item whose record gives the keys.
    PuzleItemName interactableItemName = PuzleItemName::NONE;
    std::string nameKey;
    std::string interactionKey;
    std::string tryInteractionKey;
    PuzleName actionName = PuzleName::NONE;
    engine::Ref<engine::Object> charlie;
};

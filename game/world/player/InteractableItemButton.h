#pragma once

#include <string>

#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemTypes.h"

// A physical push button: a press sinks it and brings it back, then it
// performs its puzzle action when the puzzle it needs is complete, and shows
// its message otherwise. Unavailable while it moves.
class InteractableItemButton : public InteractableItem {
public:
    static void describe(engine::TypeBuilder<InteractableItemButton>& type);

    std::string localizedName() const override;
    std::string localizedInteractionName() const override;
    std::string localizedTryInteractionName() const override { return tryInteractionKey; }

    void Interact() override;
    void Initialize() override;

    engine::Routine PressRoutine();

    std::string messageKey;
    float pressDistance = 0.1f;
    PuzleName neededPuzleCompleted = PuzleName::NONE;
    PuzleName completePuzleOnPress = PuzleName::NONE;
    InteractableItemName interactableItemName = InteractableItemName::NONE;
    std::string nameKey;
    std::string interactionKey;
    std::string tryInteractionKey;
    float defaultZ = 0.0f;
};

#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemTypes.h"

// A gap the player jumps across between two end markers, toward the far
// one. Busy from the tap to the landing; with a trigger among its children
// it waits for the player to step into that trigger again.
class JumpAction : public InteractableItem {
public:
    static void describe(engine::TypeBuilder<JumpAction>& type);

    std::string localizedName() const override;
    std::string localizedInteractionName() const override;
    std::string iconSprite() const override;

    void Interact() override;
    void Initialize() override;

    // The far end (the jump's target) and the near end; at equal distances
    // both are p2.
    engine::Ref<engine::Object> GetNearestPoint() const;
    engine::Ref<engine::Object> GetCurrentPoint() const;
    engine::Routine OnJump();

    InteractableItemName interactableItemName = InteractableItemName::NONE;
    std::string nameKey;
    std::string interactionKey;
    bool hasTrigger = false;
    InteractableItemData data;
    std::string start_jump_sound;
    std::string end_jump_sound;
    engine::Ref<engine::Object> p1;
    engine::Ref<engine::Object> p2;
    float jumpHeight = 1.0f;
    float jumpDuration = 1.0f;
    bool fixHeightToPlayer = false;
    bool interacting = false;
};

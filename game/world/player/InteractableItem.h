#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Transform;
}

// Everything in a level the player can aim at and use. The player's
// interaction keeps the usable item in front of the camera as its current
// item and shows its name, action and icon on the interaction button; the
// button's tap calls Interact, a press-and-hold InteractOnPress, a watched
// rewarded advert CompleteInteract. Kinds override what they need.
class InteractableItem : public engine::Component {
public:
    static void describe(engine::TypeBuilder<InteractableItem>& type);

    // Calls Initialize through the virtual slot, so each kind's own runs once.
    void awake() override;

    // What the interaction button shows
    virtual std::string localizedName() const { return {}; }
    virtual std::string localizedInteractionName() const { return {}; }
    virtual std::string iconSprite() const;
    virtual std::string localizedTryInteractionName() const { return {}; }

    // What the player does with it
    virtual void Interact() {}
    virtual void InteractOnPress() {}
    virtual void CompleteInteract();
    virtual void VuzInteraction() {}
    virtual void Initialize();

    engine::Transform* mTrans = nullptr;
    bool interactionAvailable = true;
    bool canCompleteWithRV = false;
    std::string interactionName = "not_used";
};

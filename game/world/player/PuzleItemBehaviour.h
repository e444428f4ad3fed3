#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemTypes.h"

namespace engine {
class Object;
class Transform;
} // namespace engine

// A carryable item lying in a level: the player takes it into the hand,
// drops or throws it, and uses it up in puzzles. Its record in the items
// registry says where it lies between levels and whether it is used.
class PuzleItemBehaviour : public InteractableItem {
public:
    static void describe(engine::TypeBuilder<PuzleItemBehaviour>& type);

    // What the interaction button shows
    std::string localizedName() const override;
    std::string localizedInteractionName() const override;
    std::string iconSprite() const override;

    void Interact() override;
    void Initialize() override;

    // The item's life between hand, level and van
    virtual void OnTakeItem();
    virtual void OnTakeItem(bool byPlayerInteraction);
    virtual void OnAddToVan();
    virtual void OnRemoveFromVan();
    virtual void OnDropItem();
    virtual void OnUse();
    // Places the item from a location record: world values without a holder,
    // local ones inside it (the caller has parented it); then shows it.
    virtual void SetLocation(const PuzleItemTempLocation& location, engine::Transform* holder);
    virtual void OnGamePlaySceneClosed();

    // Authoring aids for the pose in the hand
    void SetOnPosition();
    void SavePosition();

    // The landing sound and its noise
    void onCollisionEnter(const engine::Collision& collision) override;

    // The item's record in the registry; none without a registry or record.
    PuzleItemData* data() const;
    // The item and all its descendants onto the layer of that name.
    void moveToLayer(const char* layerName);
    // Its body, when it has one, kinematic or moved by physics.
    void setKinematic(bool kinematic);

    PuzleItemName itemName = PuzleItemName::NONE;
    std::string nameKey;
    std::string interactionKey;
    bool playerOwned = false;
    engine::Vector3 carryingRotationOffset{0.0f};
    engine::Vector3 carryingPositionOffset{0.0f};
    std::string icon;
    float noiseDistance = 5.0f;
    engine::Ref<engine::Object> brillo;
    std::string collisionSound;
    float minSpeedForPlayCollisionSound = 0.5f;
    float forceMultiplier = 1.0f;
    bool hasBrilloEnabledByDefault = true;
};

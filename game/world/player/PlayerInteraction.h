#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/monetization/IAdsManager.h"
#include "game/shared/PlayerPorts.h"
#include "game/world/player/InteractableItem.h"

// On the player: casts one ray from the camera each frame, keeps the usable
// item in front of it as the current item and keeps the HUD's interaction
// button in step with it. From the player's start of play on it is the
// game's interaction port.
class PlayerInteraction : public engine::Component, public InteractionPort {
public:
    static void describe(engine::TypeBuilder<PlayerInteraction>& type);
    // The player's interaction; set by OnStartGameplay and by the player at
    // every scene start, not at wake.
    static engine::StaticInstance<PlayerInteraction> instance;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void OnStartGameplay();
    // InteractionPort: the current item while it is usable
    bool hasInteractionNow() const override { return usableItem() != nullptr; }
    engine::Ref<engine::Component> interactionItemNow() const override;
    std::string interactionNameNow() const override;
    void Interact() override;
    void InteractOnPress() override;
    void CompleteInteract() override;

    // The per-frame steps
    void CheckInteraction();
    void UpdateInteraction();
    void DebugInteraction();
    // The HUD's loading ring has filled up for the current item's action.
    void OnActionLoaded() override;

    // The desktop: the cursor is locked while the player uses the desktop
    // axes; keys and mouse buttons stand in for the HUD's buttons; P takes
    // a screenshot into the data folder.
    void UpdateCursorByInputMode();
    void PCInput();
    void Capture();

    bool canInteract = false;
    float interactionDistance = 1.5f;
    float interactionCheckDistance = 10.0f;
    engine::LayerMask interactionLayers;
    engine::Ref<engine::Object> interactionOrigin;
    bool debugInteraction = false;
    std::string testInteractionLog;
    engine::Vector3 lastHitPosition{0.0f};
    bool hasInteraction = false;
    engine::Ref<InteractableItem> currentInteractionItem;
    engine::Ref<InteractableItem> lastInteractionItem;
    std::optional<engine::RaycastHit> lastInteractionHit;
    std::shared_ptr<IAdsManager> adsManager;

private:
    InteractableItem* usableItem() const;
};

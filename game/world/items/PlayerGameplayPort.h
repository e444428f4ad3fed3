#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/flow/GameplayPorts.h"

// Gives the gameplay controller the player: its interaction with the item
// in front of it, its controller and its camera look, whichever of them are
// current. Attaches itself while it lives; kept across scene loads like the
// player.
class PlayerGameplayPort : public engine::Component, public GameplayPlayerPort {
public:
    static void describe(engine::TypeBuilder<PlayerGameplayPort>& type);

    void awake() override;
    void onDestroy() override;

    bool hasInteraction() const override;
    engine::Ref<engine::Component> currentInteractionItem() const override;
    std::string currentInteractionName() const override;
    void Interact() override;
    void InteractOnPress() override;
    void CompleteInteract() override;

    bool standup() const override;
    void SwitchStandUp() override;
    void DropItem() override;
    void Shoot() override;
    void OnUseCurrentItem() override;
    PuzleItemName carriedItemName() const override;
    bool knowFollowedByEnemie() const override;
    void setCanMove(bool canMove) override;
    void setMoverEnabled(bool enabled) override;
    void PlaceEyesAt(const engine::Vector3& point) override;
    engine::Ref<engine::Object> mainCamera() const override;
    void setCanLook(bool canLook) override;
    void setViewDistance(float farClipPlane) override;
    void InitializeOnStartGame() override;
    void ReadyLook() override;
    void SwitchOffLook() override;
    void UpdateLookSensibility() override;
};

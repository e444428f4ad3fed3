#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/flow/GameplayPorts.h"
#include "game/world/player/PlayerEnemyPort.h"

class VuzBehaviour;

// The enemy as the modules below him reach him: the player, the hiding
// places, ladders and kart (PlayerEnemyPort) and the gameplay controller
// (GameplayEnemyPort). It sits next to VuzBehaviour, which adds it when it
// wakes, and fills both slots while it lives.
class VuzPorts : public engine::Component, public PlayerEnemyPort, public GameplayEnemyPort {
public:
    static void describe(engine::TypeBuilder<VuzPorts>& type);

    void awake() override;
    void onDestroy() override;

    // PlayerEnemyPort
    bool canSeePlayer() const override;
    bool PlayerInFOV() const override;
    bool ghost() const override;
    engine::Vector3 eyesPosition() const override;
    bool isFollowingPlayer() const override;
    bool isAttacking() const override;
    bool sawPlayerHiding() const override;
    void setSawPlayerHiding(bool saw) override;
    void OnSawPlayerHidding() override;
    void OnEnterHiddingPlace() override;
    void AddNoise(const engine::Vector3& position, float distance, const std::string& surfaceTag) override;
    void setOnLadder(bool onLadder) override;
    void setLastLadder(engine::Component& ladder) override;

    // GameplayEnemyPort
    bool trappedPlayerOnBarrio() const override;
    // Through the level's enemy side; a level without one starts nothing.
    void StartVuzInNewScene() override;
    void PrepareVuzForChangeScene() override;

private:
    engine::Ref<VuzBehaviour> vuz_;
};

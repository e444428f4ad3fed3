#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/GameplayPorts.h"

namespace flowtest {

// The enemy's and the placement's side, recording what the level asked of
// them.
class PortRecorder : public GameplayEnemyPort, public GameplayPlacementPort {
public:
    bool isAttacking() const override { return false; }
    bool trappedPlayerOnBarrio() const override { return false; }
    void StartVuzInNewScene() override { calls.emplace_back("enemy started"); }
    void PrepareVuzForChangeScene() override { calls.emplace_back("enemy stopped"); }
    void StartPlayerInNewScene() override { calls.emplace_back("player placed"); }
    void PreparePlayerForChangeScene() override { calls.emplace_back("player stopped"); }

    std::vector<std::string> calls;
};

// The player as the run's hooks reach him: records his run start, what
// the look is told and how far his camera is to see.
class PlayerRecorder : public GameplayPlayerPort {
public:
    bool hasInteraction() const override { return false; }
    engine::Ref<engine::Component> currentInteractionItem() const override { return {}; }
    std::string currentInteractionName() const override { return {}; }
    void Interact() override {}
    void InteractOnPress() override {}
    void CompleteInteract() override {}
    bool standup() const override { return true; }
    void SwitchStandUp() override {}
    void DropItem() override {}
    void Shoot() override {}
    void OnUseCurrentItem() override {}
    PuzleItemName carriedItemName() const override { return PuzleItemName::NONE; }
    bool knowFollowedByEnemie() const override { return false; }
    void setCanMove(bool) override {}
    void setMoverEnabled(bool) override {}
    void PlaceEyesAt(const engine::Vector3&) override {}
    engine::Ref<engine::Object> mainCamera() const override { return {}; }
    void setCanLook(bool) override {}
    void setViewDistance(float farClipPlane) override { viewDistances.push_back(farClipPlane); }
    void InitializeOnStartGame() override { calls.emplace_back("InitializeOnStartGame"); }
    void ReadyLook() override { calls.emplace_back("ReadyLook"); }
    void SwitchOffLook() override { calls.emplace_back("SwitchOffLook"); }
    void UpdateLookSensibility() override { calls.emplace_back("UpdateLookSensibility"); }

    std::vector<std::string> calls;
    std::vector<float> viewDistances;
};

// The items' side: records the level's calls; the items named ready count
// as ready for the cemetery.
class ItemsRecorder : public GameplayItemsPort {
public:
    void InitializeLevel(bool firstTime) override
    {
        calls.emplace_back(firstTime ? "InitializeFirst" : "Initialize");
    }
    void FinishGameplayScene() override { calls.emplace_back("FinishGameplayScene"); }
    void OnGameplaySceneClosed() override { calls.emplace_back("OnGameplaySceneClosed"); }
    void ResetData() override { calls.emplace_back("ResetData"); }
    PuzleItemName itemNameOf(const PuzleItemBehaviour&) const override { return PuzleItemName::NONE; }
    bool readyForTheCemetery(PuzleItemName name) const override
    {
        return std::find(ready.begin(), ready.end(), name) != ready.end();
    }

    std::vector<std::string> calls;
    std::vector<PuzleItemName> ready;
};

} // namespace flowtest

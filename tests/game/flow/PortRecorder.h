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

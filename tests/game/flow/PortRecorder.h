#pragma once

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

} // namespace flowtest

#pragma once

#include "game/flow/GameplayPorts.h"

class PlayerController;

// The gameplay controller's hide button as the player answers it: whether
// he is hidden, the hiding place he is in or next to, into it and out.
class PlayerHidingPort : public GameplayHidingPort {
public:
    explicit PlayerHidingPort(PlayerController& player) : player_(player) {}

    bool isHidden() const override;
    bool hasHidingPlace() const override;
    bool hiddenInPlace() const override;
    void HideInPlace() override;
    void LeavePlace() override;

private:
    PlayerController& player_;
};

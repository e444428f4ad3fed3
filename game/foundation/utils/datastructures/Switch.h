#pragma once

#include "engine/base/Event.h"

// An observable on/off flag. Setting the state directly says nothing;
// TurnOn and TurnOff always notify, also when the state does not change.
class Switch {
public:
    Switch() = default;
    explicit Switch(bool state) : state_(state) {}

    static Switch On() { return Switch(true); }
    static Switch Off() { return Switch(false); }

    bool State() const { return state_; }
    void SetState(bool state) { state_ = state; }

    void TurnOn();
    void TurnOff();

    engine::Event<bool> OnSwitch;

private:
    bool state_ = false;
};

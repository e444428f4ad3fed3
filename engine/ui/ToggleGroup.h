#pragma once

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its active toggles on; unless switching off is
// allowed, the one that is on cannot be turned off (only replaced).
class ToggleGroup : public Component {
public:
    static void describe(TypeBuilder<ToggleGroup>& type);

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Turns off every other active toggle of this group.
    void turnOffOthers(const Toggle& on, bool notify);

private:
    bool allowSwitchOff_ = false;
};

} // namespace engine

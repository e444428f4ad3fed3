#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control; a click flips it. `onValueChanged` is raised with the
// new state on every real change, from a click or from code.
class Toggle : public Selectable {
public:
    static void describe(TypeBuilder<Toggle>& type);

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    const Ref<ToggleGroup>& group() const { return group_; }
    void setGroup(Ref<ToggleGroup> group) { group_ = std::move(group); }

    UiEvent<bool> onValueChanged;

protected:
    void clicked() override;

private:
    friend class ToggleGroup;

    void set(bool on, bool notify);
    void setFromGroup(bool on, bool notify);
    // The group while it and this toggle take part: both active and enabled.
    ToggleGroup* activeGroup() const;

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine

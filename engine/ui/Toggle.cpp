/*
 * Flips and stores an on/off state under the rules of an optional group. Clicks and setters go
 * through set, which consults the group; the group itself answers through setFromGroup.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::describe(TypeBuilder<Toggle>& type)
{
    type.base<Selectable>("Selectable")
        .field("isOn", &Toggle::isOn_)
        .field("group", &Toggle::group_)
        .field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::setIsOn(bool on)
{
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on)
{
    set(on, false);
}

void Toggle::clicked()
{
    set(!isOn_, true);
}

void Toggle::set(bool on, bool notify)
{
    if (on == isOn_) {
        return;
    }
    ToggleGroup* group = activeGroup();
    // Only a request to this toggle is refused here; setFromGroup skips the check, so the group
    // can still replace it.
    if (!on && group && !group->allowSwitchOff()) {
        return;
    }
    isOn_ = on;
    // The others go off, and raise their events, before this toggle raises its own.
    if (on && group) {
        group->turnOffOthers(*this, notify);
    }
    if (notify) {
        onValueChanged.invoke(isOn_);
    }
}

void Toggle::setFromGroup(bool on, bool notify)
{
    isOn_ = on;
    if (notify) {
        onValueChanged.invoke(isOn_);
    }
}

ToggleGroup* Toggle::activeGroup() const
{
    ToggleGroup* group = group_.get();
    return group && group->isActiveAndEnabled() && isActiveAndEnabled() ? group : nullptr;
}

} // namespace engine

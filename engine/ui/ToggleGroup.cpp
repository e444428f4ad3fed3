/*
 * Switches off the other toggles of a group by searching the world on each call, so the group
 * keeps no member list.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::describe(TypeBuilder<ToggleGroup>& type)
{
    type.field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

void ToggleGroup::turnOffOthers(const Toggle& on, bool notify)
{
    for (const Ref<Toggle>& toggle : world().findObjectsOfType<Toggle>()) {
        // Inactive toggles are passed over and keep their state.
        if (toggle.get() != &on && toggle->group().get() == this && toggle->isActiveAndEnabled() &&
            toggle->isOn()) {
            toggle->setFromGroup(false, notify);
        }
    }
}

} // namespace engine

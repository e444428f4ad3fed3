#include "game/interface/CustomCheckboxBehaviour.h"

void CustomCheckboxBehaviour::describe(engine::TypeBuilder<CustomCheckboxBehaviour>& type)
{
    type.field("checkBoxType", &CustomCheckboxBehaviour::checkBoxType)
        .field("enabledValue", &CustomCheckboxBehaviour::enabledValue)
        .method("Refresh", &CustomCheckboxBehaviour::Refresh);
}

void CustomCheckboxBehaviour::Refresh()
{
    ++refreshCount;
}

#include "engine/ui/Button.h"

namespace engine {

void Button::describe(TypeBuilder<Button>& type)
{
    type.base<Selectable>("Selectable").field("onClick", &Button::onClick);
}

void Button::clicked()
{
    onClick.invoke();
}

} // namespace engine

/*
 * Decides whether a control can be worked and turns pointer presses and releases into its authored
 * and run-time events.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::describe(TypeBuilder<Selectable>& type)
{
    type.field("interactable", &Selectable::interactable_)
        .field("onPointerDown", &Selectable::onPointerDown)
        .field("onPointerUp", &Selectable::onPointerUp);
}

bool Selectable::isInteractable() const
{
    return interactable_ && isActiveAndEnabled() && !destroyRequested() &&
           CanvasGroup::interactableAt(object());
}

void Selectable::pointerPressed(const Vector2& /*pixel*/)
{
    // An override has to call this base version, as Slider does, or onPointerDown is not raised.
    onPointerDown.invoke();
}

void Selectable::pointerReleased(const Vector2& /*pixel*/)
{
    onPointerUp.invoke();
}

} // namespace engine

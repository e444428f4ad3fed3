/*
 * Holds a focus flag that announces its changes, and looks up its object's canvas rectangle afresh
 * on each call.
 */
#include "engine/ui/ScrollPoint.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollPoint::describe(TypeBuilder<ScrollPoint>& /*type*/) {}

void ScrollPoint::setFocused(bool focused)
{
    if (focused_ == focused) {
        return;
    }
    // Stored before the raise, so listeners read the new state.
    focused_ = focused;
    focusChanged.raise(focused);
}

Rect ScrollPoint::rect() const
{
    return RectTransform::canvasRectOf(object());
}

} // namespace engine

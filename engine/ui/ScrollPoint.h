#pragma once

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// A place in a scroll view's content that its focus controller can move to
// and focus: the rectangle of the object it is on. At most one point of a
// controller is focused at a time; `focusChanged` tells the new state.
class ScrollPoint : public Component {
public:
    static void describe(TypeBuilder<ScrollPoint>& type);

    bool focused() const { return focused_; }
    void setFocused(bool focused);
    // The point's rectangle in canvas units.
    Rect rect() const;

    Event<bool> focusChanged;

private:
    bool focused_ = false;
};

} // namespace engine

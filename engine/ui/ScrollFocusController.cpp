/*
 * Keeps a list of scroll points and turns a chosen one into calls on the scroll view and on the
 * points' focus state. Both moves check the list through knows first; only centerOn changes the
 * focus.
 */
#include "engine/ui/ScrollFocusController.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/ScrollPoint.h"
#include "engine/ui/ScrollView.h"

namespace engine {

void ScrollFocusController::describe(TypeBuilder<ScrollFocusController>& type)
{
    type.field("scrollView", &ScrollFocusController::scrollView)
        .field("focusPoints", &ScrollFocusController::focusPoints_);
}

void ScrollFocusController::addFocusPoint(const Ref<ScrollPoint>& point)
{
    if (point && !knows(point)) {
        focusPoints_.push_back(point);
    }
}

void ScrollFocusController::moveTo(const Ref<ScrollPoint>& point)
{
    // knows is false for an empty reference, so point can be dereferenced below.
    if (!knows(point) || !scrollView) {
        return;
    }
    scrollView->bringIntoView(point->rect());
}

void ScrollFocusController::centerOn(const Ref<ScrollPoint>& point)
{
    if (!knows(point)) {
        return;
    }
    // Without a scroll view the focus still changes.
    if (scrollView) {
        scrollView->bringPointTo(point->rect().center(), scrollView->viewportRect().center());
    }
    if (focused_ && focused_ != point) {
        focused_->setFocused(false);
    }
    // Stored before the event, so a focusChanged listener that asks focused() gets the new point.
    focused_ = point;
    point->setFocused(true);
}

bool ScrollFocusController::knows(const Ref<ScrollPoint>& point) const
{
    return point && std::find(focusPoints_.begin(), focusPoints_.end(), point) != focusPoints_.end();
}

} // namespace engine

/*
 * Scrolls by changing the content's anchored position. Both public moves only work out a wanted
 * shift in canvas units; scrollBy then drops the axes that do not scroll and limits the rest, so a
 * request may be met in part or not at all.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollView::describe(TypeBuilder<ScrollView>& type)
{
    type.field("viewport", &ScrollView::viewport)
        .field("content", &ScrollView::content)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical);
}

Rect ScrollView::viewportRect() const
{
    return viewport ? viewport->rect() : RectTransform::canvasRectOf(object());
}

void ScrollView::bringPointTo(const Vector2& at, const Vector2& where)
{
    scrollBy(where - at);
}

void ScrollView::bringIntoView(const Rect& shown)
{
    const Rect view = viewportRect();
    const auto shiftAlong = [](float min, float max, float viewMin, float viewMax) {
        if (max - min >= viewMax - viewMin) {
            return viewMin - min; // too large: its start at the view's start
        }
        if (min < viewMin) {
            return viewMin - min;
        }
        // With a view of 0 to 100, a span of 120 to 150 gives 100 - 150 = -50 and ends flush with
        // the view's end.
        if (max > viewMax) {
            return viewMax - max;
        }
        return 0.0f;
    };
    // The view's top is where a vertical list starts.
    const float shiftUp = shown.height >= view.height
                              ? view.max().y - shown.max().y
                              : shiftAlong(shown.y, shown.max().y, view.y, view.max().y);
    scrollBy({shiftAlong(shown.x, shown.max().x, view.x, view.max().x), shiftUp});
}

void ScrollView::scrollBy(Vector2 shift)
{
    if (!content) {
        return;
    }
    const Rect area = content->rect();
    const Rect view = viewportRect();
    shift.x = horizontal ? limited(shift.x, area.x, area.max().x, view.x, view.max().x) : 0.0f;
    shift.y = vertical ? limited(shift.y, area.y, area.max().y, view.y, view.max().y) : 0.0f;
    content->setAnchoredPosition(content->anchoredPosition() + shift);
}

float ScrollView::limited(float shift, float contentMin, float contentMax, float viewMin, float viewMax) const
{
    // Besides keeping small content still, this return guarantees that the lower bound of the
    // clamp below is less than the upper one, as std::clamp requires. Content from -200 to 100 in
    // a view of 0 to 100 may shift by 0 to 200.
    if (contentMax - contentMin <= viewMax - viewMin) {
        return 0.0f;
    }
    // The content's start may not pass the view's start, nor its end the view's end.
    return std::clamp(shift, viewMax - contentMax, viewMin - contentMin);
}

} // namespace engine

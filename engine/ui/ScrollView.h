#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// A window onto a content rectangle larger than itself: the content moves
// under the viewport (the view's own rectangle unless another is authored)
// along the axes that scroll, and never so far that it leaves part of the
// viewport uncovered. Along an axis where the content is no larger than the
// viewport it stays where it was authored.
class ScrollView : public Component {
public:
    static void describe(TypeBuilder<ScrollView>& type);

    // The viewport's rectangle in canvas units.
    Rect viewportRect() const;
    // Moves the content so that the canvas point `at` (a point of the
    // content) lands on `where`, as far as the content allows.
    void bringPointTo(const Vector2& at, const Vector2& where);
    // The smallest move that shows the rectangle (of the content) whole, or
    // as much of it as fits; nothing when it is already in view.
    void bringIntoView(const Rect& shown);

    Ref<RectTransform> viewport;
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

private:
    // Moves the content by `shift` canvas units, limited on each axis.
    void scrollBy(Vector2 shift);
    float limited(float shift, float contentMin, float contentMax, float viewMin, float viewMax) const;
};

} // namespace engine

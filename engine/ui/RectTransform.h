#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// An interface element's rectangle, laid out inside its parent's: the
// anchors are fractions of the parent's rectangle (a point when equal, a
// stretch otherwise), the pivot a fraction of its own. Size = anchor span +
// size delta; the pivot sits at the anchor point it marks + the anchored
// position. The offsets are the corners' distances from their anchors.
// Everything is in canvas units with the origin at the bottom left. The
// object's Transform is left alone; an object without a RectTransform
// fills its parent, and a root canvas's object fills the screen.
class RectTransform : public Component {
public:
    static void describe(TypeBuilder<RectTransform>& type);

    // Layout
    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(const Vector2& anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(const Vector2& anchor) { anchorMax_ = anchor; }
    Vector2 pivot() const { return pivot_; }
    void setPivot(const Vector2& pivot) { pivot_ = pivot; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(const Vector2& position) { anchoredPosition_ = position; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const Vector2& delta) { sizeDelta_ = delta; }
    // Setting one corner's offset keeps the other corner where it is.
    Vector2 offsetMin() const;
    void setOffsetMin(const Vector2& offset);
    Vector2 offsetMax() const;
    void setOffsetMax(const Vector2& offset);

    // Computed rectangles
    // Inside a parent rectangle.
    Rect rectIn(const Rect& parent) const;
    // In canvas units, from the bottom-left corner of the screen.
    Rect rect() const { return canvasRectOf(object()); }
    // In pixels.
    Rect screenRect() const { return screenRectOf(object()); }

    // Any object's rectangle, with or without a RectTransform of its own.
    static Rect canvasRectOf(const Object& object);
    static Rect screenRectOf(const Object& object);

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

} // namespace engine

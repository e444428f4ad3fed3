/*
 * Turns anchors, pivot, position and size delta into rectangles. canvasRectOf() climbs to the root
 * canvas or the screen, then applies rectIn() level by level on the way back; screenRectOf()
 * scales the result to pixels.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RectTransform::describe(TypeBuilder<RectTransform>& type)
{
    type.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_);
}

Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

void RectTransform::setOffsetMin(const Vector2& offset)
{
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    // Keeps the high corner still: with pivot 0.5, size 100 and position 0, moving the low offset
    // from -50 to -30 gives size 80 and position 10, so the high offset stays 50.
    anchoredPosition_ += change * (Vector2{1.0f, 1.0f} - pivot_);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition_ + sizeDelta_ * (Vector2{1.0f, 1.0f} - pivot_);
}

void RectTransform::setOffsetMax(const Vector2& offset)
{
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
}

Rect RectTransform::rectIn(const Rect& parent) const
{
    const Vector2 lowAnchor = parent.min() + parent.size() * anchorMin_;
    const Vector2 highAnchor = parent.min() + parent.size() * anchorMax_;
    // Anchors 0 and 1 in an 800-wide parent with delta -20 give a width of 780.
    const Vector2 size = highAnchor - lowAnchor + sizeDelta_;
    const Vector2 pivotPoint = lowAnchor + (highAnchor - lowAnchor) * pivot_ + anchoredPosition_;
    const Vector2 corner = pivotPoint - size * pivot_;
    return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::canvasRectOf(const Object& object)
{
    // A root canvas ends the climb, so its object's own RectTransform and parents have no say.
    if (Ref<Canvas> canvas = object.getComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        return canvas->rect();
    }
    // Outside any canvas the parent of a root is the screen, one unit a pixel.
    const Object* parent = object.parentObject();
    const Vector2 screen = UiSystem::current().screen().size();
    const Rect parentRect = parent ? canvasRectOf(*parent) : Rect{0.0f, 0.0f, screen.x, screen.y};
    if (Ref<RectTransform> own = object.getComponent<RectTransform>()) {
        return own->rectIn(parentRect);
    }
    return parentRect;
}

Rect RectTransform::screenRectOf(const Object& object)
{
    const Canvas* canvas = Canvas::rootCanvasOf(object);
    // Scaled once, after the climb, because every level works in canvas units.
    return canvasRectOf(object).scaled(canvas ? canvas->scaleFactor() : 1.0f);
}

} // namespace engine

/*
 * Works out how a graphic looks and where it sits on each call, caching nothing.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::describe(TypeBuilder<Graphic>& type)
{
    type.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
}

float Graphic::effectiveAlpha() const
{
    // Colour alpha 0.8 under a group alpha of 0.5 gives 0.4; setAlpha() takes unbounded values,
    // hence the clamp.
    return std::clamp(color_.a * CanvasGroup::alphaAt(object()), 0.0f, 1.0f);
}

Color Graphic::effectiveColor() const
{
    Color shown = color_;
    shown.a = effectiveAlpha();
    return shown;
}

Rect Graphic::screenRect() const
{
    return RectTransform::screenRectOf(object());
}

} // namespace engine

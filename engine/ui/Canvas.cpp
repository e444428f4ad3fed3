#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::describe(TypeBuilder<Canvas>& type)
{
    type.field("sortOrder", &Canvas::sortOrder_)
        .field("scaleMode", &Canvas::scaleMode_)
        .field("referenceResolution", &Canvas::referenceResolution_)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_)
        .field("scaleFactor", &Canvas::constantScaleFactor_);
}

float Canvas::scaleFactor() const
{
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) {
        return constantScaleFactor_ > 0.0f ? constantScaleFactor_ : 1.0f;
    }
    const Vector2 screen = UiSystem::current().screen().size();
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution_.x <= 0.0f ||
        referenceResolution_.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space keeps a screen twice as wide and half as tall
    // as the reference at scale 1 when matching half-way.
    const float logWidth = std::log2(screen.x / referenceResolution_.x);
    const float logHeight = std::log2(screen.y / referenceResolution_.y);
    const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::rect() const
{
    const Vector2 screen = UiSystem::current().screen().size();
    const float scale = scaleFactor();
    return {0.0f, 0.0f, screen.x / scale, screen.y / scale};
}

bool Canvas::isRootCanvas() const
{
    for (const Object* above = object().parentObject(); above; above = above->parentObject()) {
        if (above->getComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvasOf(const Object& object)
{
    Canvas* root = nullptr;
    for (const Object* at = &object; at; at = at->parentObject()) {
        if (Ref<Canvas> canvas = at->getComponent<Canvas>()) {
            root = canvas.get();
        }
    }
    return root;
}

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// What the interface draws on an object's rectangle: a tinted colour and
// whether it catches pointers. Text and Image are graphics.
class Graphic : public Component {
public:
    static void describe(TypeBuilder<Graphic>& type);

    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    // As drawn: the colour with its alpha times every canvas group's above
    // it, in [0, 1].
    float effectiveAlpha() const;
    Color effectiveColor() const;
    // Its object's rectangle in pixels.
    Rect screenRect() const;

protected:
    Color color_;
    bool raycastTarget_ = true;
};

} // namespace engine

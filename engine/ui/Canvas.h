#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr EnumName<CanvasScaleMode> names[]{
        {CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
    };
};

// The root of an interface drawn over the screen. Its objects are laid out
// in canvas units, which the scaler maps to pixels: a constant factor, or
// one that fits the reference resolution to the screen, matching its width
// (0), its height (1) or a blend. Disabled, nothing below it is drawn or hit.
// A canvas under another canvas only switches its part of the interface on
// and off; it is drawn in its parent's hierarchy order.
class Canvas : public Component {
public:
    static void describe(TypeBuilder<Canvas>& type);

    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(const Vector2& resolution) { referenceResolution_ = resolution; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void setMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    void setConstantScaleFactor(float factor) { constantScaleFactor_ = factor; }

    // Pixels per canvas unit.
    float scaleFactor() const;
    // The whole screen in canvas units.
    Rect rect() const;
    // No canvas above it.
    bool isRootCanvas() const;
    // The root canvas of an object's interface (on it or above it), if any.
    static Canvas* rootCanvasOf(const Object& object);

private:
    int sortOrder_ = 0;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float matchWidthOrHeight_ = 0.0f;
    float constantScaleFactor_ = 1.0f;
};

} // namespace engine

#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"

namespace engine {

// Directional: parallel rays along the object's forward axis, everywhere.
// Point: from the object's position, fading to nothing at `range`.
enum class LightType { Directional, Point };

template <>
struct EnumNames<LightType> {
    static constexpr EnumName<LightType> names[]{
        {LightType::Directional, "Directional"},
        {LightType::Point, "Point"},
    };
};

// A light of the grey-box scenes. Headless it only holds the data.
class Light : public Component {
public:
    static void describe(TypeBuilder<Light>& type);

    LightType lightType() const { return type_; }
    void setLightType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    // 0 or more.
    float intensity() const { return intensity_; }
    void setIntensity(float intensity);
    // Point lights only; 0 or more.
    float range() const { return range_; }
    void setRange(float range);

private:
    void clampAfterLoad();

    LightType type_ = LightType::Point;
    Color color_;
    float intensity_ = 1.0f;
    float range_ = 10.0f;
};

} // namespace engine

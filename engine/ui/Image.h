#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"
#include "engine/ui/Graphic.h"

namespace engine {

// How much of a filled image shows: none (the whole image), a linear wipe
// from the left or the bottom, or a radial sweep from the top, clockwise.
enum class FillMethod { None, Horizontal, Vertical, Radial };

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::string_view, 4> names{"None", "Horizontal", "Vertical", "Radial"};
};

// A sprite (by content name) tinted by the graphic's colour, shown whole or
// filled to a fraction.
class Image : public Graphic {
public:
    static void describe(TypeBuilder<Image>& type);

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void setFillAmount(float amount);

private:
    void clampAfterLoad();

    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
};

} // namespace engine

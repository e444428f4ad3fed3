#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

// How much of a filled image shows: none (the whole image), a linear wipe
// from the left or the bottom, or a radial sweep from the top, clockwise.
enum class FillMethod { None, Horizontal, Vertical, Radial };

template <>
struct EnumNames<FillMethod> {
    static constexpr EnumName<FillMethod> names[]{
        {FillMethod::None, "None"},
        {FillMethod::Horizontal, "Horizontal"},
        {FillMethod::Vertical, "Vertical"},
        {FillMethod::Radial, "Radial"},
    };
};

// A sprite (by name, see TextureLibrary::sprite) tinted by the graphic's
// colour, shown whole or filled to a fraction; with preserveAspect the
// picture keeps its proportions, centred in the rectangle. Without a sprite,
// or when its picture is missing or broken, the rectangle draws the flat
// colour. The sprite may change at any time; the next frame shows the new one.
// An image may name a material (a content path, see MaterialLibrary); it
// gets a copy of its own, so setting a property changes this image only.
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
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // The image's material, copied from the authored one on first use; null
    // when none is named or it cannot be read (one warning names the file).
    Material* material();
    const std::string& materialPath() const { return materialPath_; }
    // Names another material; the next material() copies it afresh.
    void setMaterialPath(std::string path);

private:
    void clampAfterLoad();

    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    std::string materialPath_;
    std::unique_ptr<Material> material_;
    bool materialRead_ = false;
};

} // namespace engine

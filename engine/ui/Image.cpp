/*
 * Keeps the fill fraction in range and builds the image's own material lazily: the first
 * material() call after a path is set copies the library's one, and later calls return that copy.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/MaterialLibrary.h"

namespace engine {

void Image::describe(TypeBuilder<Image>& type)
{
    type.base<Graphic>("Graphic")
        .field("sprite", &Image::sprite_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillAmount", &Image::fillAmount_)
        .field("preserveAspect", &Image::preserveAspect_)
        .field("material", &Image::materialPath_)
        .afterLoad(&Image::clampAfterLoad);
}

void Image::setFillAmount(float amount)
{
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Material* Image::material()
{
    if (!materialRead_ && !materialPath_.empty()) {
        // Set before the lookup, so a path that fails is not tried again until setMaterialPath()
        // clears the flag.
        materialRead_ = true;
        if (const std::shared_ptr<const Material> authored =
                Runtime::current()->service<MaterialLibrary>().material(materialPath_)) {
            material_ = std::make_unique<Material>(*authored);
        }
    }
    return material_.get();
}

void Image::setMaterialPath(std::string path)
{
    materialPath_ = std::move(path);
    material_.reset();
    materialRead_ = false;
}

void Image::clampAfterLoad()
{
    // Loading bypasses the setter, so a stored 1.5 becomes 1 here.
    setFillAmount(fillAmount_);
}

} // namespace engine

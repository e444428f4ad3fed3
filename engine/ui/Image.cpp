#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::describe(TypeBuilder<Image>& type)
{
    type.base<Graphic>("Graphic")
        .field("sprite", &Image::sprite_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillAmount", &Image::fillAmount_)
        .field("preserveAspect", &Image::preserveAspect_)
        .afterLoad(&Image::clampAfterLoad);
}

void Image::setFillAmount(float amount)
{
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::clampAfterLoad()
{
    setFillAmount(fillAmount_);
}

} // namespace engine

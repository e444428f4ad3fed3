/*
 * Registers a light's fields for loading and keeps intensity and range at 0 or more, both in the
 * setters and after a load.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

namespace engine {

void Light::describe(TypeBuilder<Light>& type)
{
    type.field("type", &Light::type_)
        .field("color", &Light::color_)
        .field("intensity", &Light::intensity_)
        .field("range", &Light::range_)
        .afterLoad(&Light::clampAfterLoad);
}

void Light::setIntensity(float intensity)
{
    intensity_ = std::max(intensity, 0.0f);
}

void Light::setRange(float range)
{
    range_ = std::max(range, 0.0f);
}

void Light::clampAfterLoad()
{
    // Loaded values went straight into the fields, so the setters' limits are applied here.
    setIntensity(intensity_);
    setRange(range_);
}

} // namespace engine

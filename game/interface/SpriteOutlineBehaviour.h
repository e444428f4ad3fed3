#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Image;
}

// Outlines the image on its object while enabled: its material's "_Outline"
// is 3 and "_OutlineColor" the colour (kept so every frame); disabled, the
// outline is 0. The image's material is expected to be an outline material.
class SpriteOutlineBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SpriteOutlineBehaviour>& type);

    void onEnable() override;
    void update() override;
    void onDisable() override;

    void UpdateOutline(bool outline);

    engine::Color colour{1.0f, 1.0f, 1.0f, 1.0f};

private:
    engine::Ref<engine::Image> img_;
    bool warned_ = false;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class MeshRenderer;
}

// Scrolls a river's texture with game time: only the vertical offset moves
// it, wrapped to [0, 1); x only feeds offsetx.
class AnimateUVs : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AnimateUVs>& type);

    void update() override;

    // Kept as authored; the scrolling does not use it.
    float scrollSpeed = 0.5f;
    float x = 0.0f;
    float y = 0.0f;
    // The renderer whose texture offset scrolls.
    engine::Ref<engine::MeshRenderer> riversMat;
    bool animate = false;
    float offsetx = 0.0f;
    float offsety = 0.0f;
};

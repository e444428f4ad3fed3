/*
 * Recomputes both offsets from total game time on each update instead of adding to them, so no
 * error builds up from frame to frame.
 */
#include "game/flow/AnimateUVs.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

void AnimateUVs::describe(engine::TypeBuilder<AnimateUVs>& type)
{
    type.field("scrollSpeed", &AnimateUVs::scrollSpeed)
        .field("x", &AnimateUVs::x)
        .field("y", &AnimateUVs::y)
        .field("riversMat", &AnimateUVs::riversMat)
        .field("animate", &AnimateUVs::animate);
}

void AnimateUVs::update()
{
    const double now = engine::Runtime::current()->time().time();
    offsetx = static_cast<float>(now * x);
    offsety = static_cast<float>(now * y);
    if (riversMat) {
        // With y = 0.5 at 5.5 s, offsety is 2.75 and the renderer gets 0.75.
        riversMat->setTextureOffset({0.0f, std::fmod(offsety, 1.0f)});
    }
}

#pragma once

#include <array>
#include <memory>

#include "engine/window/GlMesh.h"
#include "engine/window/GlProgram.h"

namespace engine {

class RenderSystem;

// Draws the active camera's view of the scene's meshes into the current
// framebuffer: flat colours lit by the flat ambient colour, one directional
// light and up to kMaxPointLights point lights, under the scene's linear fog.
// Without a camera the frame is cleared to black, as nothing looks at it.
class SceneRenderer {
public:
    static constexpr int kMaxPointLights = 8;

    // Needs the window's OpenGL context to be current.
    SceneRenderer();

    void draw(const RenderSystem& scene, int width, int height);

private:
    GlProgram program_;
    std::array<std::unique_ptr<GlMesh>, 4> primitives_;
    GlMesh authored_;
};

} // namespace engine

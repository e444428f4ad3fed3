#pragma once

#include <array>
#include <memory>

#include "engine/window/GlMesh.h"
#include "engine/window/GlProgram.h"

namespace engine {

class GlTextures;
class MeshRenderer;
class RenderSystem;
class TextureLibrary;

// Draws the active camera's view of the scene's meshes into the current
// framebuffer: flat colours, or textures tinted by them, lit by the flat
// ambient colour, one directional light and up to kMaxPointLights point
// lights, under the scene's linear fog. Without a camera the frame is
// cleared to black, as nothing looks at it.
class SceneRenderer {
public:
    static constexpr int kMaxPointLights = 8;

    // Needs the window's OpenGL context to be current. Pictures come from
    // `library` and go to the GPU through `textures`.
    SceneRenderer(GlTextures& textures, TextureLibrary& library);

    void draw(const RenderSystem& scene, int width, int height);

private:
    // Binds the renderer's texture, if it shows one that can be read.
    void useTexture(const MeshRenderer& renderer);

    GlTextures& textures_;
    TextureLibrary& library_;
    GlProgram program_;
    std::array<std::unique_ptr<GlMesh>, 4> primitives_;
    GlMesh authored_;
};

} // namespace engine

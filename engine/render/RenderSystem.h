#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/base/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Runtime;
class Transform;

// One mesh as the renderer draws it this frame.
struct MeshDraw {
    Ref<MeshRenderer> renderer;
    glm::mat4 model{1.0f};
};

// The scene's lights as the renderer uses them: the brightest directional
// light (none: only ambient and point lights), and every point light.
struct SceneLights {
    Ref<Light> directional;
    std::vector<Ref<Light>> points;
};

// What the window draws: the active scene's render settings (applied at
// every load, replacing the last; changes made at run time last until the
// next load), the camera it looks through, its meshes and its lights.
// Reached as runtime.service<RenderSystem>(); it needs no display.
class RenderSystem {
public:
    explicit RenderSystem(Runtime& runtime);

    // Render settings
    const RenderSettings& settings() const { return settings_; }
    RenderSettings& settings() { return settings_; }

    // The scene as drawn
    // The enabled camera on an active object that the game looks through:
    // the main camera with the highest depth, else any camera with the
    // highest depth; none when there is no camera.
    Ref<Camera> activeCamera() const;
    std::vector<MeshDraw> meshes() const;
    SceneLights lights() const;

    // Local to world space of a transform: its parents' poses, then its own
    // translation, rotation and scale.
    static glm::mat4 worldMatrix(const Transform& transform);

private:
    void reload();

    Runtime& runtime_;
    RenderSettings settings_;
};

} // namespace engine

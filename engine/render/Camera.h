#pragma once

#include "engine/core/Component.h"
#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

// A view of the world: a perspective projection from its object's pose,
// looking along the object's forward axis. The renderer draws through the
// active camera (see RenderSystem::activeCamera). Headless it only holds
// the data.
class Camera : public Component {
public:
    static void describe(TypeBuilder<Camera>& type);

    // Projection
    // Vertical field of view in degrees, in [1, 179].
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClip() const { return nearClip_; }
    float farClip() const { return farClip_; }
    // Near is kept above 0 and far above near.
    void setClipPlanes(float nearClip, float farClip);

    // Drawing order and background
    // Cameras draw from the lowest depth up, the highest on top.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    const Color& clearColor() const { return clearColor_; }
    void setClearColor(const Color& color) { clearColor_ = color; }
    // The main camera is the one the game looks through (and hears from).
    bool mainCamera() const { return mainCamera_; }
    void setMainCamera(bool main) { mainCamera_ = main; }

    // World to clip space for a viewport of this width over height.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;

private:
    void clampAfterLoad();

    float fieldOfView_ = 60.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    float depth_ = 0.0f;
    Color clearColor_{0.19f, 0.3f, 0.47f, 1.0f};
    bool mainCamera_ = false;
};

} // namespace engine

/*
 * Holds a camera's settings within usable ranges and turns them, with the object's pose, into view
 * and projection matrices. The limits live in the setters, and loaded values are sent through the
 * same setters afterwards. Both matrices are computed anew on each call, so a moved object needs
 * no update here.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

namespace {
constexpr float kSmallestNear = 0.01f;
constexpr float kSmallestDepthRange = 0.01f;
} // namespace

void Camera::describe(TypeBuilder<Camera>& type)
{
    type.field("fieldOfView", &Camera::fieldOfView_)
        .field("nearClip", &Camera::nearClip_)
        .field("farClip", &Camera::farClip_)
        .field("depth", &Camera::depth_)
        .field("clearColor", &Camera::clearColor_)
        .field("mainCamera", &Camera::mainCamera_)
        .afterLoad(&Camera::clampAfterLoad);
}

void Camera::setFieldOfView(float degrees)
{
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

void Camera::setClipPlanes(float nearClip, float farClip)
{
    // Near is settled first because far is measured from it: (0, 0) gives 0.01 and 0.02.
    nearClip_ = std::max(nearClip, kSmallestNear);
    farClip_ = std::max(farClip, nearClip_ + kSmallestDepthRange);
}

glm::mat4 Camera::viewMatrix() const
{
    // The world is left-handed (Z forward), so view and projection are the
    // left-handed forms: the eye looks down its +Z with +X to the right.
    const Transform& pose = transform();
    const Vector3 eye = pose.position();
    return glm::lookAtLH(eye, eye + pose.forward(), pose.up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const
{
    // The NO form maps depth to -1..1, the OpenGL convention. The floor on the aspect keeps a
    // viewport of zero width from causing a division by zero.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), std::max(aspect, 0.0001f), nearClip_, farClip_);
}

void Camera::clampAfterLoad()
{
    // Loading fills the fields without the setters, so each value is passed back through its own.
    setFieldOfView(fieldOfView_);
    setClipPlanes(nearClip_, farClip_);
}

} // namespace engine

#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace engine::math {
namespace {

float wrapDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Values a hair under 360 read as 0, as an editor shows them.
    return wrapped >= 359.9995f ? 0.0f : wrapped;
}

} // namespace

Quaternion identity()
{
    return Quaternion{1.0f, 0.0f, 0.0f, 0.0f};
}

Quaternion fromEuler(const Vector3& degrees)
{
    const Vector3 radians = glm::radians(degrees);
    const Quaternion aroundX = glm::angleAxis(radians.x, right);
    const Quaternion aroundY = glm::angleAxis(radians.y, up);
    const Quaternion aroundZ = glm::angleAxis(radians.z, forward);
    return aroundY * aroundX * aroundZ;
}

Vector3 toEuler(const Quaternion& rotation)
{
    // R = Ry * Rx * Rz; its third column and second row give pitch and the
    // other two angles, with a fallback at the poles where yaw and roll mix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinPitch = -m[2][1];
    float pitch = 0.0f;
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::abs(sinPitch) < 0.99999f) {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        pitch = sinPitch > 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)),
            wrapDegrees(glm::degrees(roll))};
}

Quaternion lookRotation(const Vector3& direction, const Vector3& upwards)
{
    const float length = glm::length(direction);
    if (length < 1e-6f) {
        return identity();
    }
    const Vector3 z = direction / length;
    Vector3 x = glm::cross(upwards, z);
    if (glm::length(x) < 1e-6f) {
        x = glm::cross(std::abs(z.y) < 0.999f ? up : right, z);
    }
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3{x, y, z});
}

} // namespace engine::math

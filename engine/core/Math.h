#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The world is left-handed with Y up and Z forward. Rotations are stored as
// quaternions; Euler angles are degrees applied Z, then X, then Y, so a
// positive pitch (X) looks down and a positive yaw (Y) turns right.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

namespace math {

constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
constexpr Vector3 up{0.0f, 1.0f, 0.0f};
constexpr Vector3 right{1.0f, 0.0f, 0.0f};

Quaternion identity();
Quaternion fromEuler(const Vector3& degrees);
// Euler degrees of a rotation, each in [0, 360).
Vector3 toEuler(const Quaternion& rotation);
Quaternion lookRotation(const Vector3& direction, const Vector3& upwards = up);

} // namespace math
} // namespace engine

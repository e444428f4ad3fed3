/*
 * Computes world poses on demand by climbing the parent chain, and turns world values back into
 * the local pose that is stored. Getters combine the local value with the parent's world value;
 * setters apply the inverse. Nothing is cached, so a changed parent shows at once in its children,
 * and a world query costs time in proportion to the depth.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {

Transform* Transform::parent() const
{
    Object* parentObject = owner_.parentObject();
    return parentObject ? &parentObject->transform() : nullptr;
}

// Normalised because products of quaternions drift from unit length, which would distort rotated
// vectors.
void Transform::setLocalRotation(const Quaternion& rotation)
{
    localRotation_ = glm::normalize(rotation);
}

Vector3 Transform::localEulerAngles() const
{
    return math::toEuler(localRotation_);
}

void Transform::setLocalEulerAngles(const Vector3& degrees)
{
    localRotation_ = math::fromEuler(degrees);
}

Vector3 Transform::position() const
{
    const Transform* up = parent();
    return up ? up->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& position)
{
    const Transform* up = parent();
    localPosition_ = up ? up->inverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const
{
    const Transform* up = parent();
    return up ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& rotation)
{
    const Transform* up = parent();
    setLocalRotation(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const
{
    return math::toEuler(rotation());
}

void Transform::setEulerAngles(const Vector3& degrees)
{
    setRotation(math::fromEuler(degrees));
}

// Multiplies the scales axis by axis and ignores the rotations between them, so it is inexact
// under a rotated, unevenly scaled parent.
Vector3 Transform::lossyScale() const
{
    const Transform* up = parent();
    return up ? up->lossyScale() * localScale_ : localScale_;
}

void Transform::setPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    setPosition(position);
    setRotation(rotation);
}

Vector3 Transform::forward() const
{
    return rotation() * math::forward;
}

Vector3 Transform::right() const
{
    return rotation() * math::right;
}

Vector3 Transform::up() const
{
    return rotation() * math::up;
}

void Transform::lookAt(const Vector3& target, const Vector3& worldUp)
{
    setRotation(math::lookRotation(target - position(), worldUp));
}

void Transform::translate(const Vector3& offset)
{
    setPosition(position() + offset);
}

void Transform::rotate(const Vector3& eulerDegrees)
{
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    setLocalRotation(localRotation_ * math::fromEuler(eulerDegrees));
}

Vector3 Transform::transformPoint(const Vector3& local) const
{
    // Scale, then rotation, then offset: without rotation, position x 5 and scale 2 take local x 1
    // to 7.
    const Vector3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    const Transform* up = parent();
    return up ? up->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const
{
    const Transform* up = parent();
    // The parents are undone first, from the root down, then this transform: x 7 goes back to (7 -
    // 5) / 2 = 1.
    const Vector3 inParent = up ? up->inverseTransformPoint(world) : world;
    const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to 0 has no inverse; it yields 0 instead of dividing by zero.
    return {localScale_.x != 0.0f ? unrotated.x / localScale_.x : 0.0f,
            localScale_.y != 0.0f ? unrotated.y / localScale_.y : 0.0f,
            localScale_.z != 0.0f ? unrotated.z / localScale_.z : 0.0f};
}

Vector3 Transform::transformDirection(const Vector3& local) const
{
    return rotation() * local;
}

Vector3 Transform::inverseTransformDirection(const Vector3& world) const
{
    return glm::inverse(rotation()) * world;
}

} // namespace engine

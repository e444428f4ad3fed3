/*
 * Stores an object's pose in its parent's space and offers the same pose in world space. Only the
 * three local fields hold state; world setters convert into them through the parents, so an object
 * moves with its parent without being written to.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Object;

// The pose of a scene object: local position, rotation and scale relative to
// its parent, and the world pose derived from the parent chain.
class Transform {
public:
    // Keeps a reference, so the owner must outlive the transform.
    explicit Transform(Object& owner) : owner_(owner) {}
    // A copy would refer to the same owner and give it a second pose.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* parent() const;

    // Local pose
    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& position) { localPosition_ = position; }
    const Quaternion& localRotation() const { return localRotation_; }
    // Normalises its input, unlike the plain setters beside it.
    void setLocalRotation(const Quaternion& rotation);
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& scale) { localScale_ = scale; }

    // World pose
    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;
    // The given values are in world space, so the stored result depends on the parents at the time
    // of the call.
    void setPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // Directions and conversions
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void lookAt(const Vector3& target, const Vector3& worldUp = math::up);
    void translate(const Vector3& offset);
    void rotate(const Vector3& eulerDegrees);
    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const;
    Vector3 inverseTransformDirection(const Vector3& world) const;

private:
    Object& owner_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = math::identity();
    Vector3 localScale_{1.0f};
};

} // namespace engine

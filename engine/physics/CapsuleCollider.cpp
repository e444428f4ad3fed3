/*
 * Exposes the capsule's shape values as named fields and has each setter store its value before
 * calling shapeChanged. Values are kept as given: a negative radius or height stays negative here
 * and is made positive in frameOf.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& type)
{
    type.base<Collider>("Collider")
        .field("center", &CapsuleCollider::center_)
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::setCenter(const Vector3& center)
{
    center_ = center;
    shapeChanged();
}

void CapsuleCollider::setRadius(float radius)
{
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height)
{
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(Axis direction)
{
    direction_ = direction;
    shapeChanged();
}

} // namespace engine

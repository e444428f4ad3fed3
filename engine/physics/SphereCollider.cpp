/*
 * Registers the sphere's centre and radius under their field names; both setters store the new
 * value first and call shapeChanged() after it.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::describe(TypeBuilder<SphereCollider>& type)
{
    type.base<Collider>("Collider")
        .field("center", &SphereCollider::center_)
        .field("radius", &SphereCollider::radius_);
}

void SphereCollider::setCenter(const Vector3& center)
{
    center_ = center;
    shapeChanged();
}

void SphereCollider::setRadius(float radius)
{
    radius_ = radius;
    shapeChanged();
}

} // namespace engine

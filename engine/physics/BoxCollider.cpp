/*
 * Exposes the box's center and size as named fields; the setters store first, then call
 * shapeChanged to have the shape rebuilt.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::describe(TypeBuilder<BoxCollider>& type)
{
    type.base<Collider>("Collider").field("center", &BoxCollider::center_).field("size", &BoxCollider::size_);
}

void BoxCollider::setCenter(const Vector3& center)
{
    center_ = center;
    shapeChanged();
}

void BoxCollider::setSize(const Vector3& size)
{
    size_ = size;
    shapeChanged();
}

} // namespace engine

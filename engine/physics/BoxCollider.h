#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    static void describe(TypeBuilder<BoxCollider>& type);

    BoxCollider() : Collider(ColliderKind::Box) {}

    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center);
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& size);

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

} // namespace engine

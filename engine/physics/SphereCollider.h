#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; the radius follows the largest scale.
class SphereCollider : public Collider {
public:
    static void describe(TypeBuilder<SphereCollider>& type);

    SphereCollider() : Collider(ColliderKind::Sphere) {}

    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};

} // namespace engine

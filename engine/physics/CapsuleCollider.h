#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along `direction`: `height` from end to end,
// caps included (a height under two radii makes a sphere).
class CapsuleCollider : public Collider {
public:
    static void describe(TypeBuilder<CapsuleCollider>& type);

    CapsuleCollider() : Collider(ColliderKind::Capsule) {}

    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    Axis direction() const { return direction_; }
    void setDirection(Axis direction);

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

} // namespace engine

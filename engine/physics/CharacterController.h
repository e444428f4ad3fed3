#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Collider.h"

namespace engine {

// The capsule mover: an upright capsule (`height` end to end, `radius`,
// around `center`) that moves only when asked, sliding along what it meets.
// `move` moves it at once: it climbs steps up to `stepOffset`, walks slopes
// up to `slopeLimit` degrees and treats steeper ones as walls, stays
// `skinWidth` clear of surfaces, and reports whether it stands on ground.
// Gravity is the caller's: it moves down when asked to. Triggers do not stop
// it but see it; the layer matrix and ignored pairs apply to it. Other
// bodies meet it as a kinematic capsule. Setting its object's position
// places it there.
class CharacterController : public Collider {
public:
    static void describe(TypeBuilder<CharacterController>& type);

    CharacterController() : Collider(ColliderKind::Character) {}

    // Moves by `motion` now, in world units; does nothing while disabled or
    // inactive. Raises `colliderHit` for each contact of the move before it
    // returns.
    CollisionFlags move(const Vector3& motion);
    bool isGrounded() const { return hasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The last move's displacement over the frame's time.
    const Vector3& velocity() const { return velocity_; }

    // Shape
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float offset) { stepOffset_ = offset; }
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float width) { skinWidth_ = width; }

    // Each contact during a move, in the order met.
    Event<const ControllerHit&> colliderHit;

private:
    friend class Physics;

    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.01f;

    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{0.0f};
};

} // namespace engine

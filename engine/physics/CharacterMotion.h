#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CharacterController;

// One move of a character mover, in three passes over Bullet's sweeps: up by
// the step offset (and any upward motion), sideways with collide-and-slide,
// then down by the lift and any downward motion, landing on what is below.
// Slopes within the limit are walked; steeper ones, and anything touched
// higher above the feet than a step, are walls. A stepped move that ends on
// ground too steep is done again without the step.
class CharacterMotion {
public:
    struct Contact {
        SweepHit hit;
        Vector3 direction{0.0f};
        float length = 0.0f;
    };
    struct Outcome {
        Vector3 centre{0.0f};
        CollisionFlags flags = CollisionFlags::None;
        std::vector<Contact> contacts;
    };

    CharacterMotion(PhysicsWorld& world, const CharacterController& mover);

    // From the capsule's centre by `motion`, in world units.
    Outcome move(const Vector3& centre, const Vector3& motion);

private:
    struct Attempt {
        Outcome outcome;
        bool landed = false;
        SweepHit ground;
    };

    Vector3 depenetrate(Vector3 centre);
    Attempt attempt(const Vector3& start, const Vector3& horizontal, float vertical, float lift);
    // Moves straight toward `offset`, stopping a skin short of what it meets.
    float travel(Vector3& centre, const Vector3& offset, Attempt& attempt, std::optional<SweepHit>& met);
    void slide(Vector3& centre, const Vector3& horizontal, float feet, Attempt& attempt);
    bool walkable(const Vector3& normal) const;

    PhysicsWorld& world_;
    const CharacterController& mover_;
    float skin_ = 0.01f;
    float stepOffset_ = 0.0f;
    float slopeCosine_ = 0.0f;
    float halfHeight_ = 0.0f;
    float highestFoothold_ = 0.0f;
};

} // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// Makes its object, with the solid colliders on it and below it (down to
// the next body), one rigid body of the physics world. Dynamic bodies fall
// and are pushed; the world writes their pose back to the object after each
// step, and a pose set from outside moves them there. Kinematic bodies follow
// their object and push dynamic ones without being pushed. In the world while
// enabled and active.
class Rigidbody : public Component {
public:
    static void describe(TypeBuilder<Rigidbody>& type);

    void onEnable() override;
    void onDisable() override;

    // The body in the world on this object or its nearest ancestor, if any.
    static Rigidbody* attachedTo(const Object& object);

    // Settings
    float mass() const { return mass_; }
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { angularDrag_ = drag; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }
    // Becoming kinematic, or dynamic again, starts from rest; pushes given
    // while kinematic are dropped.
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    CollisionDetection collisionDetection() const { return collisionDetection_; }
    void setCollisionDetection(CollisionDetection mode);

    // Motion, as of the last physics step or the last set
    const Vector3& velocity() const { return velocity_; }
    void setVelocity(const Vector3& velocity);
    const Vector3& angularVelocity() const { return angularVelocity_; } // radians per second
    void setAngularVelocity(const Vector3& velocity);
    Vector3 position() const;
    Vector3 worldCenterOfMass() const;

    // Pushes, applied at the next physics step; a kinematic body ignores them.
    // Relative ones are given in the object's local axes.
    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Pushes along the line from `centre` to the centre of mass, scaled by
    // 1 - distance / radius and nothing at or beyond the radius; closer than
    // 1 mm the whole force pushes along world up.
    void addExplosionForce(float force, const Vector3& centre, float radius,
                           ForceMode mode = ForceMode::Force);

    // The body's registration in the physics world; 0 while it is out.
    std::uint64_t registration() const { return registration_; }

private:
    friend class PhysicsWorld;

    struct Push {
        bool torque = false;
        ForceMode mode = ForceMode::Force;
        Vector3 amount{0.0f};
        std::optional<Vector3> at; // a world point, for a force off the centre of mass
    };

    void push(Push push);
    void rebuild();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    CollisionDetection collisionDetection_ = CollisionDetection::Discrete;

    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    bool velocitySet_ = false;   // the world takes the velocities above at the next step
    Vector3 centerOfMass_{0.0f}; // in the object's axes, from its position
    std::vector<Push> pending_;
    std::uint64_t registration_ = 0;
};

} // namespace engine

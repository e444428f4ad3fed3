/*
 * Keeps a body's settings, velocities and waiting pushes on the component and tells the physics
 * service when they matter. Mass, kinematic state and detection mode go through rebuild();
 * velocities are only stored and flagged by velocitySet_, and pushes collect in pending_ until a
 * step.
 */
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

Physics& physics()
{
    return Runtime::current()->service<Physics>();
}

// Under a millimetre the direction from the centre means nothing.
constexpr float kExplosionCentreRadius = 0.001f;

} // namespace

void Rigidbody::describe(TypeBuilder<Rigidbody>& type)
{
    type.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("collisionDetection", &Rigidbody::collisionDetection_)
        .field("velocity", &Rigidbody::velocity_)
        .field("angularVelocity", &Rigidbody::angularVelocity_);
}

void Rigidbody::onEnable()
{
    // Velocities stored before the body entered the world are flagged too, so it starts with them.
    velocitySet_ = true;
    physics().add(*this);
}

void Rigidbody::onDisable()
{
    physics().remove(*this);
    // Pushes not yet applied must not act after a later enable.
    pending_.clear();
}

Rigidbody* Rigidbody::attachedTo(const Object& object)
{
    for (const Object* at = &object; at; at = at->parentObject()) {
        for (std::size_t i = 0; i < at->componentCount(); ++i) {
            auto* body = dynamic_cast<Rigidbody*>(&at->componentAt(i));
            // A body that is out of the world or about to be destroyed is passed over, and the
            // search goes on upwards.
            if (body && body->registration_ != 0 && !body->destroyRequested()) {
                return body;
            }
        }
    }
    return nullptr;
}

void Rigidbody::setMass(float mass)
{
    mass_ = mass;
    rebuild();
}

void Rigidbody::setKinematic(bool kinematic)
{
    // Setting the same value again must not stop the body or drop its pushes.
    if (kinematic == isKinematic_) {
        return;
    }
    isKinematic_ = kinematic;
    velocity_ = Vector3{0.0f};
    angularVelocity_ = Vector3{0.0f};
    velocitySet_ = true;
    pending_.clear();
    rebuild();
}

void Rigidbody::setCollisionDetection(CollisionDetection mode)
{
    collisionDetection_ = mode;
    rebuild();
}

void Rigidbody::setVelocity(const Vector3& velocity)
{
    velocity_ = velocity;
    velocitySet_ = true;
}

void Rigidbody::setAngularVelocity(const Vector3& velocity)
{
    angularVelocity_ = velocity;
    velocitySet_ = true;
}

Vector3 Rigidbody::position() const
{
    return transform().position();
}

Vector3 Rigidbody::worldCenterOfMass() const
{
    return transform().position() + transform().rotation() * centerOfMass_;
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode)
{
    push(Push{false, mode, force, std::nullopt});
}

void Rigidbody::addRelativeForce(const Vector3& force, ForceMode mode)
{
    // Turned to world axes now, so rotating the object before the step does not change the push.
    push(Push{false, mode, transform().rotation() * force, std::nullopt});
}

void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode)
{
    push(Push{false, mode, force, position});
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode)
{
    push(Push{true, mode, torque, std::nullopt});
}

void Rigidbody::addRelativeTorque(const Vector3& torque, ForceMode mode)
{
    push(Push{true, mode, transform().rotation() * torque, std::nullopt});
}

void Rigidbody::addExplosionForce(float force, const Vector3& centre, float radius, ForceMode mode)
{
    const Vector3 offset = worldCenterOfMass() - centre;
    const float distance = glm::length(offset);
    // Tested before the radius, so the full force applies here even with radius 0, and the
    // division by distance below never sees zero.
    if (distance < kExplosionCentreRadius) {
        addForce(math::up * force, mode);
        return;
    }
    if (distance >= radius) {
        return;
    }
    // With force 10, radius 4 and distance 1, the push is 10 * (1 - 0.25) = 7.5 along the unit
    // offset.
    addForce(offset / distance * (force * (1.0f - distance / radius)), mode);
}

void Rigidbody::push(Push push)
{
    if (!isKinematic_) {
        pending_.push_back(push);
    }
}

void Rigidbody::rebuild()
{
    // Outside the world there is nothing to rebuild; the new setting just stays in its field.
    if (registration_ != 0) {
        physics().rebuild(*this);
    }
}

} // namespace engine

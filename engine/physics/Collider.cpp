/*
 * Keeps a collider's place in the physics world in step with its component's enabling, disabling
 * and destruction. A nonzero registration marks it as being in the world, and changes to trigger
 * state or shape are passed on only then.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

Physics& physics()
{
    return Runtime::current()->service<Physics>();
}

} // namespace

void Collider::describe(TypeBuilder<Collider>& type)
{
    type.field("isTrigger", &Collider::isTrigger_);
}

void Collider::onEnable()
{
    physics().add(*this);
}

void Collider::onDisable()
{
    physics().remove(*this);
}

void Collider::onDestroy()
{
    physics().forget(*this);
}

void Collider::setTrigger(bool trigger)
{
    if (trigger == isTrigger_) {
        return;
    }
    if (kind_ == ColliderKind::Character) {
        Log::warning("a character mover cannot be a trigger", logName());
        return;
    }
    isTrigger_ = trigger;
    // Removing before adding is what gives the collider a new registration. Outside the world only
    // the flag changes, and onEnable adds the collider later.
    if (registration_ != 0) {
        physics().remove(*this);
        physics().add(*this);
    }
}

Ref<Rigidbody> Collider::attachedRigidbody() const
{
    if (kind_ == ColliderKind::Character) {
        return {};
    }
    return Ref<Rigidbody>{Rigidbody::attachedTo(object())};
}

void Collider::shapeChanged()
{
    if (registration_ != 0) {
        physics().reshape(*this);
    }
}

} // namespace engine

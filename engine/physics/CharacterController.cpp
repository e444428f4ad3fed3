/*
 * Describes the capsule mover's fields and passes move requests to the Physics service. Changes of
 * center, radius and height go through shapeChanged; step offset, slope limit and skin width do
 * not, as CharacterMotion reads them when it is constructed.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"

namespace engine {

void CharacterController::describe(TypeBuilder<CharacterController>& type)
{
    type.base<Collider>("Collider")
        .field("center", &CharacterController::center_)
        .field("radius", &CharacterController::radius_)
        .field("height", &CharacterController::height_)
        .field("stepOffset", &CharacterController::stepOffset_)
        .field("slopeLimit", &CharacterController::slopeLimit_)
        .field("skinWidth", &CharacterController::skinWidth_);
}

CollisionFlags CharacterController::move(const Vector3& motion)
{
    // Registration is 0 while the mover is out of the world. This early return leaves flags_ and
    // velocity_ untouched.
    if (!isActiveAndEnabled() || destroyRequested() || registration() == 0) {
        Log::warning("move asked of a character mover that is not in the world", logName());
        return CollisionFlags::None;
    }
    return Runtime::current()->service<Physics>().moveCharacter(*this, motion);
}

void CharacterController::setCenter(const Vector3& center)
{
    center_ = center;
    shapeChanged();
}

void CharacterController::setRadius(float radius)
{
    radius_ = radius;
    shapeChanged();
}

void CharacterController::setHeight(float height)
{
    height_ = height;
    shapeChanged();
}

} // namespace engine

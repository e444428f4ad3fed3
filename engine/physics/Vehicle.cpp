/*
 * Turns four driving controls into one frame of movement. move() clamps the controls, lets
 * nextSpeed() work out the new speed, turns the object and then shifts it along its forward. The
 * speed is the only driving state kept between frames, so each call continues from the last one.
 */
#include "engine/physics/Vehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

namespace engine {

void Vehicle::describe(TypeBuilder<Vehicle>& type)
{
    type.field("maxSpeed", &Vehicle::maxSpeed)
        .field("maxReverseSpeed", &Vehicle::maxReverseSpeed)
        .field("acceleration", &Vehicle::acceleration)
        .field("brakeDeceleration", &Vehicle::brakeDeceleration)
        .field("handBrakeDeceleration", &Vehicle::handBrakeDeceleration)
        .field("rollingDeceleration", &Vehicle::rollingDeceleration)
        .field("turnRate", &Vehicle::turnRate)
        .field("fallSpeed", &Vehicle::fallSpeed);
}

void Vehicle::awake()
{
    // Looked up once here; move() tests it on each call and shifts the transform directly when
    // there is none.
    mover_ = getComponent<CharacterController>();
}

namespace {

// `value` moved toward `target` by at most `step`.
float approach(float value, float target, float step)
{
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

// The controls are ranked: hand brake, then throttle, then foot brake, then rolling to a stop.
// Only the first one in use counts. At speed -2 with full throttle and dt 0.1, the braking rate 8
// applies and gives -1.2.
float Vehicle::nextSpeed(float throttle, float footBrake, float handBrake, float dt) const
{
    if (handBrake > 0.0f) {
        return approach(speed_, 0.0f, handBrakeDeceleration * handBrake * dt);
    }
    if (throttle > 0.0f) {
        // Forward while backing up brakes first.
        const float rate = speed_ < 0.0f ? brakeDeceleration : acceleration;
        // The pedal scales both target and rate, so half throttle at speed 8 eases down toward 4.
        return approach(speed_, maxSpeed * throttle, rate * throttle * dt);
    }
    if (footBrake < 0.0f) {
        const float pedal = -footBrake;
        const float rate = speed_ > 0.0f ? brakeDeceleration : acceleration;
        return approach(speed_, -maxReverseSpeed * pedal, rate * pedal * dt);
    }
    return approach(speed_, 0.0f, rollingDeceleration * dt);
}

void Vehicle::move(float steering, float throttle, float footBrake, float handBrake)
{
    const float dt = static_cast<float>(Runtime::current()->time().delta());
    steering = std::clamp(steering, -1.0f, 1.0f);
    throttle = std::clamp(throttle, 0.0f, 1.0f);
    footBrake = std::clamp(footBrake, -1.0f, 0.0f);
    handBrake = std::clamp(handBrake, 0.0f, 1.0f);
    speed_ = nextSpeed(throttle, footBrake, handBrake, dt);

    // Negative in reverse, which flips the turn: -3 of 8 gives -0.375, so full steering turns at
    // -22.5 degrees per second. A maxSpeed of zero gives no turning instead of a division by zero.
    const float speedShare = maxSpeed > 0.0f ? speed_ / maxSpeed : 0.0f;
    if (steering != 0.0f && speedShare != 0.0f) {
        transform().rotate(Vector3{0.0f, steering * turnRate * speedShare * dt, 0.0f});
    }
    // Taken after the rotation, so the step follows the new heading.
    const Vector3 travel = transform().forward() * (speed_ * dt);
    if (mover_ && mover_->isActiveAndEnabled()) {
        mover_->move(travel + Vector3{0.0f, -fallSpeed * dt, 0.0f});
    } else {
        transform().setPosition(transform().position() + travel);
    }
}

} // namespace engine

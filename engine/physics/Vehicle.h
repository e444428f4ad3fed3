#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

class CharacterController;

// A wheeled vehicle driven by its four controls, once per frame. Throttle
// (0..1) speeds it up along its forward; the foot brake (-1..0, as a
// negative throttle) slows it and, once it stands, backs it up; the hand
// brake (0..1) stops it hard. Steering (-1..1) turns it about its up axis,
// in proportion to its speed, so a standing vehicle does not turn. With a
// character mover on its object it moves through that (sliding along walls,
// falling at `fallSpeed`); without one its object is moved directly.
class Vehicle : public Component {
public:
    static void describe(TypeBuilder<Vehicle>& type);

    void awake() override;

    // Drives for this frame's time.
    void move(float steering, float throttle, float footBrake, float handBrake);
    // Units per second along its forward; negative when backing up.
    float currentSpeed() const { return speed_; }

    float maxSpeed = 8.0f;
    float maxReverseSpeed = 3.0f;
    float acceleration = 4.0f;
    float brakeDeceleration = 8.0f;
    float handBrakeDeceleration = 16.0f;
    // Slowing down with no control held.
    float rollingDeceleration = 1.5f;
    // Degrees per second at full lock and full speed.
    float turnRate = 60.0f;
    float fallSpeed = 9.8f;

private:
    float nextSpeed(float throttle, float footBrake, float handBrake, float dt) const;

    Ref<CharacterController> mover_;
    float speed_ = 0.0f;
};

} // namespace engine

/*
 * Drives a vehicle with fixed settings for set times and compares its speed and heading with what
 * those settings lead to. drive() alternates one frame with one move, and speed carries over from
 * one drive() call to the next within a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Vehicle.h"
#include "tests/support/RuntimeTest.h"

namespace {

// A vehicle without a mover on an empty scene, driven for whole frames of
// 1/64 s.
class VehicleTest : public enginetest::RuntimeTest {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    VehicleTest() : RuntimeTest("physics") {}
    void SetUp() override
    {
        start(0);
        vehicle_ = world().createObject("Kart")->addComponent<engine::Vehicle>();
        vehicle_->maxSpeed = 8.0f;
        vehicle_->maxReverseSpeed = 2.0f;
        vehicle_->acceleration = 4.0f;
        vehicle_->brakeDeceleration = 8.0f;
        vehicle_->handBrakeDeceleration = 16.0f;
        vehicle_->rollingDeceleration = 1.0f;
    }
    // The four controls held for `seconds`, moved once each frame.
    void drive(float steering, float throttle, float footBrake, float handBrake, double seconds)
    {
        // Adding 0.5 rounds to the nearest count: 0.125 s gives 8 frames.
        const int count = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < count; ++i) {
            frames(1, kFrame);
            vehicle_->move(steering, throttle, footBrake, handBrake);
        }
    }
    engine::Vehicle& vehicle() { return *vehicle_; }

private:
    engine::Ref<engine::Vehicle> vehicle_;
};

TEST_F(VehicleTest, TheThrottleSpeedsItUpToItsTopSpeedAlongItsForward)
{
    drive(0.0f, 1.0f, 0.0f, 0.0f, 1.0);
    EXPECT_NEAR(vehicle().currentSpeed(), 4.0f, 1e-3f);
    drive(0.0f, 1.0f, 0.0f, 0.0f, 3.0);
    // Three more seconds at 4 per second would add 12, but the speed stops at maxSpeed.
    EXPECT_FLOAT_EQ(vehicle().currentSpeed(), 8.0f);
    const engine::Vector3 at = vehicle().transform().position();
    // About 8 units while speeding up for 2 s and 16 at top speed make 24, so 20 is a loose lower
    // bound.
    EXPECT_GT(at.z, 20.0f);
    EXPECT_FLOAT_EQ(at.x, 0.0f);
}

TEST_F(VehicleTest, BrakesSlowItDownAndTheFootBrakeBacksItUpOnceItStands)
{
    const struct {
        const char* what;
        float footBrake;
        float handBrake;
        double seconds;
        float speed;
    } cases[] = {{"foot brake", -1.0f, 0.0f, 0.25, 2.0f},
                 {"hand brake", 0.0f, 1.0f, 0.125, 2.0f},
                 {"rolling", 0.0f, 0.0f, 1.0, 3.0f},
                 {"foot brake until backing up", -1.0f, 0.0f, 1.0, -2.0f}};
    // From 4, the foot brake gives 4 - 8 * 0.25 = 2 and the hand brake 4 - 16 * 0.125 = 2. A full
    // second of foot brake stops it after 0.5 s, then backs it up to maxReverseSpeed.
    for (const auto& c : cases) {
        drive(0.0f, 1.0f, 0.0f, 0.0f, 4.0);
        // Rolling for 4 s at 1 per second takes 8 down to 4, where each case begins.
        drive(0.0f, 0.0f, 0.0f, 0.0f, 4.0);
        ASSERT_NEAR(vehicle().currentSpeed(), 4.0f, 1e-3f);
        drive(0.0f, 0.0f, c.footBrake, c.handBrake, c.seconds);
        EXPECT_NEAR(vehicle().currentSpeed(), c.speed, 1e-3f) << c.what;
        // Brought to a stand so that the next case starts from rest.
        drive(0.0f, 0.0f, 0.0f, 1.0f, 2.0);
    }
}

TEST_F(VehicleTest, SteeringTurnsItOnlyWhileItMoves)
{
    drive(1.0f, 0.0f, 0.0f, 0.0f, 1.0);
    EXPECT_FLOAT_EQ(vehicle().transform().eulerAngles().y, 0.0f);
    drive(1.0f, 1.0f, 0.0f, 0.0f, 2.0);
    const float yaw = vehicle().transform().eulerAngles().y;
    EXPECT_GT(yaw, 1.0f);
    EXPECT_LT(yaw, 180.0f) << "full right lock turns right";
}

} // namespace

/*
 * Moves capsule characters against walls, steps, ramps, a low ceiling and a trigger, then checks
 * where they end up. A test places its obstacles, creates a mover at a feet position and calls
 * move(); walk() follows each move with one simulation step. Expected positions come from the
 * capsule's 0.5 m radius and its skin width, the gap it keeps to a surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Vector3;

// Movers walk on a large floor whose top is at y = 0, one move per frame.
class Mover : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        box("Floor", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
    }

    // Walks `frames` moves of `step` with a constant fall of 6 m/s.
    void walk(engine::CharacterController& mover, const Vector3& step, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // The downward part presses the mover onto the floor, which a level move would not do,
            // so isGrounded() can hold after a walk.
            mover.move(step + Vector3{0.0f, -6.0f * static_cast<float>(kStep), 0.0f});
            steps(1);
        }
    }

    static float feetOf(const engine::CharacterController& mover)
    {
        // Half the standing height of 2 lies below the origin. The same offset holds when
        // crouched: a height of 1 centred at -0.5 reaches 0.5 + 0.5 = 1 below it.
        return mover.transform().position().y - 1.0f;
    }

    // A slab whose top face rises from the floor at z = 1 toward +z at `degrees`.
    engine::Object& ramp(const std::string& name, float x, float degrees)
    {
        const float angle = glm::radians(degrees);
        const Vector3 along{0.0f, std::sin(angle), std::cos(angle)};
        const Vector3 normal{0.0f, std::cos(angle), -std::sin(angle)};
        // From the foot at (x, 0, 1), go half the 10 m length up the slope and half the 0.2 m
        // thickness into the slab, so the top face begins level with the floor. At 30 degrees the
        // centre is (x, 2.41, 5.38).
        const Vector3 centre = Vector3{x, 0.0f, 1.0f} + along * 5.0f - normal * 0.1f;
        // A negative turn about x lifts the +z end.
        return box(name, centre, {2.0f, 0.2f, 10.0f}, {-degrees, 0.0f, 0.0f});
    }
};

TEST_F(Mover, WalkingIntoAWallSlidesAlongItAndEachContactReachesTheCallback)
{
    box("Wall", {0.0f, 1.0f, 3.0f}, {20.0f, 2.0f, 0.2f}); // its face at z = 2.9
    // The local variable hides the member function of the same name, hence this->.
    engine::CharacterController& mover = this->mover({0.0f, 0.0f, 0.0f});
    std::vector<engine::ControllerHit> hits;
    mover.colliderHit.subscribe([&hits](const engine::ControllerHit& hit) { hits.push_back(hit); });

    walk(mover, {0.05f, 0.0f, 0.05f}, 60);

    const Vector3 at = mover.transform().position();
    // 60 moves of 0.05 would carry it 3 m along z too, but the capsule stops one radius and one
    // skin width before the wall's face, while x still gets its full 3 m.
    EXPECT_NEAR(at.z, 2.9f - 0.5f - mover.skinWidth(), 0.005f);
    EXPECT_NEAR(at.x, 3.0f, 0.01f); // nothing of the sideways motion lost
    EXPECT_NEAR(feetOf(mover), mover.skinWidth(), 0.005f);
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_TRUE(engine::hasFlag(mover.collisionFlags(), engine::CollisionFlags::Sides));

    const auto wall =
        std::find_if(hits.begin(), hits.end(), [](const auto& hit) { return hit.object->name() == "Wall"; });
    ASSERT_NE(wall, hits.end());
    EXPECT_NEAR(wall->normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(wall->point.z, 2.9f, 1e-3f);
    EXPECT_GT(wall->moveDirection.z, 0.0f);
    EXPECT_EQ(wall->controller.get(), &mover);
    EXPECT_EQ(hits.back().object->name(), "Floor"); // landing is the last pass of a move
    EXPECT_NEAR(hits.back().normal.y, 1.0f, 1e-3f);
}

TEST_F(Mover, ClimbsStepsUpToItsStepOffsetAndSlopesUpToItsLimitOnly)
{
    struct Case {
        const char* name;
        float stepHeight; // 0: a ramp
        float rampDegrees;
        bool climbs;
    };
    const std::vector<Case> cases{
        {"low step", 0.2f, 0.0f, true},      {"step at the offset", 0.29f, 0.0f, true},
        {"high step", 0.5f, 0.0f, false},    {"gentle slope", 0.0f, 30.0f, true},
        {"steep slope", 0.0f, 60.0f, false},
    };
    std::vector<engine::CharacterController*> movers;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const float x = 10.0f * static_cast<float>(i);
        if (cases[i].stepHeight > 0.0f) {
            // From z = 1.5 to 5.5.
            box(std::string("Step ") + cases[i].name, {x, cases[i].stepHeight * 0.5f, 3.5f},
                {2.0f, cases[i].stepHeight, 4.0f});
        } else {
            ramp(std::string("Ramp ") + cases[i].name, x, cases[i].rampDegrees);
        }
        movers.push_back(&mover({x, 0.0f, 0.0f}));
        // The cases lie on both sides of these two limits: steps of 0.29 and 0.5 around 0.3,
        // slopes of 30 and 60 degrees around 45.
        EXPECT_FLOAT_EQ(movers.back()->stepOffset(), 0.3f);
        EXPECT_FLOAT_EQ(movers.back()->slopeLimit(), 45.0f);
    }
    for (int frame = 0; frame < 60; ++frame) {
        // All movers move before the one shared step; walk() would step the simulation once for
        // each mover.
        for (engine::CharacterController* mover : movers) {
            mover->move({0.0f, -6.0f * static_cast<float>(kStep), 0.05f});
        }
        steps(1);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const engine::CharacterController& mover = *movers[i];
        const float z = mover.transform().position().z;
        // A blocked mover is grounded as well, since it still stands on the floor.
        EXPECT_TRUE(mover.isGrounded());
        if (!cases[i].climbs) {
            EXPECT_NEAR(feetOf(mover), mover.skinWidth(), 0.005f);
            // Stopped before the step's face (z = 1.5) or the ramp's foot.
            EXPECT_LE(z, 1.0f + 1e-4f);
            // It must have walked up to the obstacle, not stayed at its start at z = 0.
            EXPECT_GT(z, 0.5f);
        } else if (cases[i].stepHeight > 0.0f) {
            EXPECT_NEAR(feetOf(mover), cases[i].stepHeight + mover.skinWidth(), 0.005f);
            // 60 * 0.05 = 3, so climbing the step costs no forward motion.
            EXPECT_NEAR(z, 3.0f, 0.01f);
        } else {
            // At z = 2.5 the 30 degree face is 1.5 * tan(30) = 0.87 high, which agrees with the
            // two limits here.
            EXPECT_GT(feetOf(mover), 0.8f);
            EXPECT_GT(z, 2.5f);
        }
    }
}

TEST_F(Mover, ReportsGroundOnlyWhenAMoveDownReachesItAndTeleportsWithItsTransform)
{
    engine::CharacterController& mover = this->mover({0.0f, 2.0f, 0.0f});
    // The feet start at 2 and nothing lies within the 0.5 m drop, so no flag is set.
    EXPECT_EQ(mover.move({0.0f, -0.5f, 0.0f}), engine::CollisionFlags::None);
    EXPECT_FALSE(mover.isGrounded());
    EXPECT_NEAR(feetOf(mover), 1.5f, 1e-5f);
    // The move asks for twice the 1.5 m that is left, and the floor cuts it short.
    mover.move({0.0f, -3.0f, 0.0f});
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_NEAR(feetOf(mover), mover.skinWidth(), 0.005f);

    // Set elsewhere, it moves on from there.
    mover.transform().setPosition({20.0f, 1.5f, 20.0f});
    // No step runs between setting the transform and this move, so move() itself must pick up the
    // new place. The feet start at 0.5 there, and a fall of 1 m reaches the floor.
    mover.move({0.1f, -1.0f, 0.0f});
    EXPECT_NEAR(mover.transform().position().x, 20.1f, 1e-4f);
    EXPECT_NEAR(feetOf(mover), mover.skinWidth(), 0.005f);

    // Disabled, it stays put.
    mover.setEnabled(false);
    EXPECT_EQ(mover.move({1.0f, 0.0f, 0.0f}), engine::CollisionFlags::None);
    EXPECT_NEAR(mover.transform().position().x, 20.1f, 1e-4f);
}

TEST_F(Mover, AShorterCapsulePassesUnderALowCeilingAndCollidersItIgnoresDoNotStopIt)
{
    box("Ceiling", {0.0f, 2.0f, 7.0f}, {4.0f, 1.0f, 10.0f}); // underside at y = 1.5, from z = 2
    engine::CharacterController& mover = this->mover({0.0f, 0.0f, 0.0f});
    // 40 * 0.05 = 2 m would pass the ceiling's edge, but a capsule 2 m tall does not fit under
    // 1.5.
    walk(mover, {0.0f, 0.0f, 0.05f}, 40);
    EXPECT_NEAR(mover.transform().position().z, 2.0f - 0.5f - mover.skinWidth(), 0.005f);

    // Crouched: one unit tall, its feet where they were.
    mover.setHeight(1.0f);
    // With the centre left at 0, the shorter capsule would end 0.5 below the origin instead of 1,
    // and the feet would leave the floor.
    mover.setCenter({0.0f, -0.5f, 0.0f});
    walk(mover, {0.0f, 0.0f, 0.05f}, 40);
    EXPECT_GT(mover.transform().position().z, 3.0f);
    EXPECT_NEAR(feetOf(mover), mover.skinWidth(), 0.005f);

    // A wall ignored by pair, and one on a layer the matrix keeps apart.
    engine::Object& ghost = box("Ghost", {0.0f, 1.0f, 5.0f}, {4.0f, 2.0f, 0.2f});
    physics().ignoreCollision(mover, *ghost.getComponent<engine::BoxCollider>());
    box("Apart", {0.0f, 1.0f, 6.0f}, {4.0f, 2.0f, 0.2f})
        .setLayer(engine::LayerMask::nameToLayer("CarryingItem"));
    mover.object().setLayer(engine::LayerMask::nameToLayer("Player"));
    // This adds 4 m to a start beyond z = 3, which leads past the walls at 5 and 6 while the
    // ceiling, ending at 12, is still overhead.
    walk(mover, {0.0f, 0.0f, 0.05f}, 80);
    EXPECT_GT(mover.transform().position().z, 6.5f);
}

TEST_F(Mover, PassesThroughTriggersAndSetsTheirEventsOff)
{
    engine::Object& zone = trigger("Zone", {0.0f, 1.0f, 3.0f}, {4.0f, 2.0f, 1.0f});
    logOn(zone);
    engine::CharacterController& mover = this->mover({0.0f, 0.0f, 0.0f});
    logOn(mover.object());
    // 120 * 0.05 = 6 m leads through the zone, which spans z = 2.5 to 3.5, and out again; covering
    // the full distance shows that the trigger takes nothing from the motion.
    walk(mover, {0.0f, 0.0f, 0.05f}, 120);

    EXPECT_NEAR(mover.transform().position().z, 6.0f, 0.01f);
    const std::vector<std::string> seen = linesOf("Zone:");
    // Enter, stay and exit need at least three lines, and the accesses below rely on them being
    // there.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "Zone: trigger enter Mover");
    EXPECT_EQ(seen[1], "Zone: trigger stay Mover");
    EXPECT_EQ(seen.back(), "Zone: trigger exit Mover");
    EXPECT_EQ(linesOf("Mover:").front(), "Mover: trigger enter Zone");
}

} // namespace
} // namespace physicstest

/*
 * Checks what ray and sphere queries report in scenes whose distances are known. The Queries
 * fixture lays boxes along +z, and its tests vary the mask, trigger mode, radius and length of a
 * query, or move and disable colliders between queries. The last test builds a mesh floor instead,
 * drops a ball on it and queries it from both sides.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::LayerMask;
using engine::QueryTriggers;
using engine::Vector3;

// Along +z from the origin: the ray starts inside "Start", then meets the
// trigger "Zone" at 1.5, "Hidden" (on Ignore Raycast) at 2.5, "Near" at 4.5
// and "Far" (on Interactable) at 9.5.
class Queries : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        box("Start", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
        trigger("Zone", {0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 1.0f});
        box("Hidden", {0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 1.0f})
            .setLayer(LayerMask::nameToLayer("Ignore Raycast"));
        // The near face of a unit box lies 0.5 before its centre, so a centre at z = 5 gives a ray
        // distance of 4.5.
        box("Near", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f});
        box("Far", {0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}).setLayer(LayerMask::nameToLayer("Interactable"));
    }
};

TEST_F(Queries, RaysAndSphereCastsReportTheNearestHitTheirMaskAndTriggerModeAllow)
{
    struct Case {
        const char* name;
        float radius; // 0: a ray
        float maxDistance;
        std::optional<LayerMask> mask;
        QueryTriggers triggers;
        const char* hit; // nullptr: nothing
        float distance;
    };
    const LayerMask everything = LayerMask::everything();
    const LayerMask interactable = LayerMask::named({"Interactable"});
    const std::vector<Case> cases{
        {"default mask passes the start, the trigger and Ignore Raycast", 0.0f, 20.0f, std::nullopt,
         QueryTriggers::UseDefault, "Near", 4.5f},
        {"every layer", 0.0f, 20.0f, everything, QueryTriggers::UseDefault, "Hidden", 2.5f},
        {"triggers collide", 0.0f, 20.0f, everything, QueryTriggers::Collide, "Zone", 1.5f},
        {"triggers ignored", 0.0f, 20.0f, everything, QueryTriggers::Ignore, "Hidden", 2.5f},
        {"one layer", 0.0f, 20.0f, interactable, QueryTriggers::Collide, "Far", 9.5f},
        {"too short", 0.0f, 4.4f, std::nullopt, QueryTriggers::UseDefault, nullptr, 0.0f},
        {"sphere", 0.25f, 20.0f, std::nullopt, QueryTriggers::UseDefault, "Near", 4.25f},
        {"sphere, triggers collide", 0.25f, 20.0f, everything, QueryTriggers::Collide, "Zone", 1.25f},
        {"sphere, one layer", 0.25f, 20.0f, interactable, QueryTriggers::UseDefault, "Far", 9.25f},
    };
    steps(1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Vector3 origin{0.0f};
        const Vector3 forward{0.0f, 0.0f, 1.0f};
        // A case without a mask takes the default one, which leaves out Ignore Raycast, so the ray
        // passes "Hidden" and stops at "Near".
        const LayerMask mask = test.mask.value_or(physics().defaultQueryMask());
        const std::optional<engine::RaycastHit> hit =
            test.radius > 0.0f
                ? physics().sphereCast(origin, test.radius, forward, test.maxDistance, mask, test.triggers)
                : physics().raycast(origin, forward, test.maxDistance, mask, test.triggers);
        if (!test.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name(), test.hit);
        EXPECT_EQ(&hit->collider->object(), hit->object.get());
        EXPECT_FALSE(hit->rigidbody);
        EXPECT_NEAR(hit->distance, test.distance, 1e-3f);
        EXPECT_EQ(hit->normal, (Vector3{0.0f, 0.0f, -1.0f}));
        // The distance is how far the sphere's centre travels, and the contact lies one radius
        // further: 4.25 + 0.25 = 4.5 for "Near".
        EXPECT_NEAR(hit->point.z, test.distance + test.radius, 1e-3f);
    }

    // The default trigger mode follows the switch.
    physics().setQueriesHitTriggers(true);
    // With no mask or trigger mode given, the ray now stops at the trigger instead of passing on
    // to "Near".
    EXPECT_EQ(physics().raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f})->object->name(), "Zone");
}

TEST_F(Queries, BoxFacesGiveExactNormalsWhateverTheTurnAndBodiesAreNamedInTheHit)
{
    // Thin along x, its faces are still at x = -0.1 and 0.1 after a half turn, so the ray from x =
    // -3 travels 2.9.
    box("Door", {0.0f, 0.0f, 30.0f}, {0.2f, 2.0f, 1.0f}, {0.0f, 180.0f, 0.0f});
    // The quarter turn brings the 0.2 thick side onto the x axis, so the ray from x = 3 meets a
    // face at x = 0.1 after 2.9.
    box("Turned", {0.0f, 0.0f, 40.0f}, {1.0f, 2.0f, 0.2f}, {0.0f, 90.0f, 0.0f});
    engine::Object& crate = ball("Crate", {0.0f, 0.0f, 50.0f}, 0.5f);
    // Kinematic, the crate does not fall during the step and stays at y = 0.
    crate.getComponent<engine::Rigidbody>()->setKinematic(true);
    steps(1);

    const auto door = physics().raycast({-3.0f, 0.3f, 30.1f}, {1.0f, 0.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->normal, (Vector3{-1.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(door->distance, 2.9f, 1e-4f);
    const auto turned = physics().raycast({3.0f, -0.4f, 40.2f}, {-1.0f, 0.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->normal, (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(turned->distance, 2.9f, 1e-4f);

    const auto body = physics().sphereCast({0.0f, 3.0f, 50.0f}, 0.2f, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->object->name(), "Crate");
    EXPECT_EQ(body->rigidbody.get(), crate.getComponent<engine::Rigidbody>().get());
    // At contact the centres are 0.2 + 0.5 = 0.7 apart, so the sphere travels 3 - 0.7 = 2.3.
    EXPECT_NEAR(body->distance, 2.3f, 1e-3f);
    EXPECT_NEAR(body->normal.y, 1.0f, 1e-4f);
}

TEST_F(Queries, AColliderLeavesTheQueriesWhenDisabledOrInactiveAndComesBackWhenEnabled)
{
    const Vector3 origin{0.0f};
    const Vector3 forward{0.0f, 0.0f, 1.0f};
    const LayerMask everything = LayerMask::everything();
    object("Near").getComponent<engine::BoxCollider>()->setEnabled(false);
    EXPECT_EQ(physics().raycast(origin, forward, 20.0f, everything)->object->name(), "Hidden");
    // The disabled "Near" shows only once "Hidden", which lies before it, is gone too: the ray
    // then runs on to "Far".
    object("Hidden").setActive(false);
    EXPECT_EQ(physics().raycast(origin, forward, 20.0f, everything)->object->name(), "Far");
    object("Near").getComponent<engine::BoxCollider>()->setEnabled(true);
    EXPECT_EQ(physics().raycast(origin, forward, 20.0f)->object->name(), "Near");
    // Moved by its transform, a static collider is found where it now is.
    object("Near").transform().setPosition({0.0f, 0.0f, 7.0f});
    // No step runs between the move and the query. The centre at z = 7 puts the near face at 6.5.
    EXPECT_NEAR(physics().raycast(origin, forward, 20.0f)->distance, 6.5f, 1e-4f);
    EXPECT_FALSE(physics().raycast(origin, Vector3{0.0f}, 20.0f));
}

TEST_F(PhysicsTest, AMeshFloorStopsBodiesAndRaysFromBehindPassThroughIt)
{
    engine::Object& ground = *world().createObject("Ground");
    ground.transform().setPosition({0.0f, 1.0f, 0.0f});
    // The scale stretches the quad to x and z from -2 to 2. The rock at 1.5 and the rays at x =
    // -1.5 would miss it unscaled.
    ground.transform().setLocalScale({2.0f, 1.0f, 2.0f});
    // A quad facing up, two units across before scaling.
    ground.addComponent<engine::MeshCollider>()->setMesh(
        {{-1.0f, 0.0f, -1.0f}, {-1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, -1.0f}},
        {0, 1, 2, 0, 2, 3});
    engine::Object& rock = ball("Rock", {1.5f, 4.0f, 1.5f}, 0.25f);
    steps(90);
    // At rest the centre is one radius above the floor: 1 + 0.25.
    EXPECT_NEAR(rock.transform().position().y, 1.25f, 0.02f);

    const auto fromAbove = physics().raycast({-1.5f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(fromAbove);
    EXPECT_EQ(fromAbove->object.get(), &ground);
    EXPECT_NEAR(fromAbove->distance, 2.0f, 1e-4f);
    EXPECT_NEAR(fromAbove->normal.y, 1.0f, 1e-5f);
    // The winding sets the front. For vertices 0, 1, 2 the edges from vertex 0 are (0, 0, 2) and
    // (2, 0, 2), whose cross product (0, 4, 0) points up, so a ray from below meets the back.
    EXPECT_FALSE(physics().raycast({-1.5f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 5.0f));

    // Lists that make no mesh leave it out of the world, with an error.
    ground.getComponent<engine::MeshCollider>()->setMesh({{0.0f, 0.0f, 0.0f}}, {0, 1, 2});
    // The same ray hit before, so this shows that the old mesh is gone as well.
    EXPECT_FALSE(physics().raycast({-1.5f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 5.0f));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "triangle index 1 is outside the 1 vertices"));
}

} // namespace
} // namespace physicstest

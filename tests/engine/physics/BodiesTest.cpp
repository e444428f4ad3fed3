/*
 * Runs rigid bodies through contacts, kinematic switching, child colliders, explosions and
 * collision filtering. The first test uses an authored scene, while the others build their balls
 * and boxes in code. The tests change something, advance the simulation with steps(), then read
 * transforms, velocities or the logged contact lines. Forces are added before a step and
 * velocities are read after it.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::Vector3;

TEST_F(PhysicsTest, ABallDroppedOntoTheFloorLandsWithTheSpeedItFellAndBothSidesHearOfIt)
{
    ASSERT_TRUE(runtime().start(0));
    // No step at time scale 0.
    runtime().time().setTimeScale(0.0);
    // Ten steps pass with time stopped, so the height is compared for exact equality: not even a
    // rounding change is allowed.
    steps(10);
    EXPECT_EQ(object("Ball").transform().position().y, 5.0f);
    runtime().time().setTimeScale(1.0);
    steps(120);

    // At rest the ball's centre is one radius, 0.5, above the floor's top.
    EXPECT_NEAR(object("Ball").transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(linesOf("Ball: collision enter"), std::vector<std::string>{"Ball: collision enter Floor"});
    EXPECT_EQ(linesOf("Floor: collision enter"), std::vector<std::string>{"Floor: collision enter Ball"});
    EXPECT_FALSE(linesOf("Ball: collision stay").empty());
    EXPECT_TRUE(linesOf("Ball: collision exit").empty());
    // A trigger lying on a static floor, with no body near, stays silent.
    EXPECT_TRUE(linesOf("FloorZone:").empty());

    // Falling 4.5 m gives sqrt(2 g h) = 9.40 m/s before the contact stops it.
    const engine::Collision& landing = *object("Ball").getComponent<ContactLog>()->firstEnter;
    EXPECT_NEAR(landing.impactSpeed, 9.40f, 0.3f);
    EXPECT_EQ(landing.object->name(), "Floor");
    EXPECT_TRUE(landing.object->compareTag("HardSurface"));
    // Tags are compared with case.
    EXPECT_FALSE(landing.object->compareTag("hardsurface"));
    // The floor has no body, so the handle is empty here, while the floor's own record below
    // points at the ball's body.
    EXPECT_FALSE(landing.rigidbody);
    ASSERT_FALSE(landing.contacts.empty());
    // The normal points toward the object that receives the record: up for the ball, down for the
    // floor.
    EXPECT_NEAR(landing.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_GT(landing.impulse.y, 0.0f);

    const engine::Collision& struck = *object("Floor").getComponent<ContactLog>()->firstEnter;
    EXPECT_EQ(struck.rigidbody.get(), object("Ball").getComponent<engine::Rigidbody>().get());
    EXPECT_NEAR(struck.impactSpeed, landing.impactSpeed, 1e-4f);
    EXPECT_NEAR(struck.contacts[0].normal.y, -1.0f, 1e-3f);

    // Thrown up again, the pair parts with one exit on each side.
    object("Ball").getComponent<engine::Rigidbody>()->setVelocity({0.0f, 6.0f, 0.0f});
    steps(10);
    EXPECT_EQ(linesOf("Ball: collision exit"), std::vector<std::string>{"Ball: collision exit Floor"});
    EXPECT_EQ(linesOf("Floor: collision exit"), std::vector<std::string>{"Floor: collision exit Ball"});

    // The authored mask names its layers.
    EXPECT_EQ(object("Probe").getComponent<MaskHolder>()->mask, engine::LayerMask{(1u << 8) | (1u << 9)});
}

TEST_F(PhysicsTest, AKinematicBodyHoldsStillIgnoresPushesAndStartsFromRestWhenReleased)
{
    engine::Object& item = ball("Item", {0.0f, 3.0f, 0.0f}, 0.25f, 2.0f);
    engine::Rigidbody& body = *item.getComponent<engine::Rigidbody>();
    body.setKinematic(true);
    steps(20);
    EXPECT_EQ(item.transform().position(), (Vector3{0.0f, 3.0f, 0.0f}));

    // Carried: the object is moved by hand and the body follows it.
    item.transform().setPosition({1.0f, 2.0f, 0.0f});
    // The push is dropped, not stored: if it were kept, the release below would give (10 + 4) / 2
    // = 7 m/s along z rather than 2.
    body.addForce({0.0f, 0.0f, 10.0f}, engine::ForceMode::Impulse);
    steps(5);
    EXPECT_EQ(item.transform().position(), (Vector3{1.0f, 2.0f, 0.0f}));

    body.setKinematic(false);
    // Gravity is off so that the next step shows the impulse alone and y stays at 0.
    body.setUseGravity(false);
    body.addForce({0.0f, 0.0f, 4.0f}, engine::ForceMode::Impulse);
    steps(1);
    EXPECT_NEAR(body.velocity().z, 2.0f, 1e-4f); // 4 / 2 kg
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-6f);

    body.setUseGravity(true);
    steps(8);
    EXPECT_LT(body.velocity().y, -1.0f);
    EXPECT_LT(item.transform().position().y, 2.0f);

    // Velocity change ignores the mass; a set velocity takes over.
    body.setVelocity({0.0f, 0.0f, 0.0f});
    body.setUseGravity(false);
    // On this 2 kg body an impulse of 3 would give 1.5 m/s; as a velocity change it gives the full
    // 3.
    body.addForce({3.0f, 0.0f, 0.0f}, engine::ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(body.velocity().x, 3.0f, 1e-4f);
}

TEST_F(PhysicsTest, ABodyMovesWithTheCollidersOfItsChildrenAndTurnsAboutTheirCentre)
{
    box("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    engine::Object& cart = *world().createObject("Cart");
    cart.transform().setPosition({0.0f, 3.0f, 0.0f});
    engine::Object& load = *world().createObject("Load");
    load.setParent(&cart, false);
    // The load hangs 1 m below the cart's origin, so when its centre rests at 0.5 the cart stands
    // at 1.5.
    load.transform().setLocalPosition({0.0f, -1.0f, 0.0f});
    load.addComponent<engine::BoxCollider>()->setSize({1.0f, 1.0f, 1.0f});
    // The cart has no collider of its own. The body is added after the child's collider and must
    // take in one that already exists.
    engine::Rigidbody& body = *cart.addComponent<engine::Rigidbody>();
    logOn(cart);
    steps(120);

    // The child's box rests on the floor; the object keeps its offset above it.
    EXPECT_NEAR(load.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(cart.transform().position().y, 1.5f, 0.02f);
    // The centre of mass is that of the child's box at 0.5, not the cart's origin at 1.5.
    EXPECT_NEAR(body.worldCenterOfMass().y, 0.5f, 0.02f);
    EXPECT_EQ(load.getComponent<engine::BoxCollider>()->attachedRigidbody().get(), &body);
    // The body's object hears of its children's contacts.
    EXPECT_EQ(linesOf("Cart: collision enter"), std::vector<std::string>{"Cart: collision enter Floor"});
}

TEST_F(PhysicsTest, AnExplosionPushesAlongTheLineFromItsCentreFallingOffToNothingAtItsRadius)
{
    struct Case {
        Vector3 at;
        Vector3 velocity; // after an impulse of 20 on 2 kg, scaled by 1 - d / 10
    };
    // At 5 m the speed is 20 * (1 - 5 / 10) / 2 = 5, at 2.5 m it is 20 * 0.75 / 2 = 7.5. The point
    // (0, 6, 8) is sqrt(36 + 64) = 10 m away. The last row gets the full 20 / 2 = 10: with the
    // falloff applied it would be 9.9995, outside the tolerance of 1e-4.
    const std::vector<Case> cases{
        {{5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}},     {{0.0f, 0.0f, -2.5f}, {0.0f, 0.0f, -7.5f}},
        {{0.0f, 6.0f, 8.0f}, {0.0f, 0.0f, 0.0f}},     // exactly at the radius
        {{-12.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},   // beyond
        {{0.0005f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f}}, // under 1 mm: straight up
    };
    std::vector<engine::Rigidbody*> bodies;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        engine::Object& made = ball("Crate" + std::to_string(i), cases[i].at, 0.2f, 2.0f);
        bodies.push_back(made.getComponent<engine::Rigidbody>().get());
        // Without gravity, the velocity read after the blast is the blast's alone.
        bodies.back()->setUseGravity(false);
    }
    steps(1);
    for (engine::Rigidbody* body : bodies) {
        body->addExplosionForce(20.0f, {0.0f, 0.0f, 0.0f}, 10.0f, engine::ForceMode::Impulse);
    }
    steps(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("crate " + std::to_string(i));
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].velocity.x, 1e-4f);
        EXPECT_NEAR(bodies[i]->velocity().y, cases[i].velocity.y, 1e-4f);
        EXPECT_NEAR(bodies[i]->velocity().z, cases[i].velocity.z, 1e-4f);
    }
}

TEST_F(PhysicsTest, TheLayerMatrixAndIgnoredPairsLetBodiesThroughAndRestoringStopsThem)
{
    const int carrying = engine::LayerMask::nameToLayer("CarryingItem");
    const int player = engine::LayerMask::nameToLayer("Player");
    const int water = engine::LayerMask::nameToLayer("Water");
    EXPECT_TRUE(physics().getIgnoreLayerCollision(carrying, player)); // authored in layers.json
    // Water and layer 0 collide until the next line changes the matrix, so the second row below
    // depends on a change made at run time.
    EXPECT_FALSE(physics().getIgnoreLayerCollision(water, 0));
    physics().ignoreLayerCollision(water, 0);

    struct Case {
        const char* name;
        int ballLayer;
        int floorLayer;
        bool ignorePair;
        bool passes;
    };
    const std::vector<Case> cases{
        {"authored matrix", carrying, player, false, true},
        {"matrix set at run time", water, 0, false, true},
        {"ignored pair", 0, 0, true, true},
        {"nothing ignored", 0, 0, false, false},
        {"other layers of an ignored one", carrying, 0, false, false},
    };
    std::vector<engine::Object*> balls;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Lanes 10 m apart with floors 4 m wide keep a ball from meeting another row's floor.
        const float x = 10.0f * static_cast<float>(i);
        engine::Object& floor =
            box(std::string("Floor ") + cases[i].name, {x, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
        floor.setLayer(cases[i].floorLayer);
        engine::Object& dropped = ball(std::string("Ball ") + cases[i].name, {x, 2.0f, 0.0f});
        dropped.setLayer(cases[i].ballLayer);
        if (cases[i].ignorePair) {
            // Ignoring is set for this pair of colliders, not for their layers: both are on layer
            // 0, as are those of the row that must collide.
            physics().ignoreCollision(*dropped.getComponent<engine::SphereCollider>(),
                                      *floor.getComponent<engine::BoxCollider>());
        }
        balls.push_back(&dropped);
    }
    steps(90);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const float y = balls[i]->transform().position().y;
        if (cases[i].passes) {
            // The floor's underside is at y = -1, so a centre below that has gone through; a ball
            // that is stopped rests at 0.5.
            EXPECT_LT(y, -1.0f);
        } else {
            EXPECT_NEAR(y, 0.5f, 0.02f);
        }
    }

    // Restored while still above the floor, the pair touches again.
    engine::Object& floor = box("Late floor", {100.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    engine::Object& late = ball("Late ball", {100.0f, 3.0f, 0.0f});
    auto& sphere = *late.getComponent<engine::SphereCollider>();
    auto& ground = *floor.getComponent<engine::BoxCollider>();
    physics().ignoreCollision(sphere, ground);
    // The order of the two colliders does not matter: a pair set as (sphere, ground) is found as
    // (ground, sphere).
    EXPECT_TRUE(physics().getIgnoreCollision(ground, sphere));
    steps(10);
    physics().ignoreCollision(sphere, ground, false);
    steps(90);
    EXPECT_NEAR(late.transform().position().y, 0.5f, 0.02f);
}

} // namespace
} // namespace physicstest

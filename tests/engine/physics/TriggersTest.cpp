#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using Lines = std::vector<std::string>;

// A kinematic ball moved by hand, so it goes exactly where a test puts it.
engine::Object& held(engine::Object& made)
{
    made.getComponent<engine::Rigidbody>()->setKinematic(true);
    return made;
}

TEST_F(PhysicsTest, TriggersTellBothSidesEnterThenStayThenExitWithEntersBeforeExitsInAStep)
{
    engine::Object& zoneA = trigger("ZoneA", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    engine::Object& zoneB = trigger("ZoneB", {10.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    engine::Object& guest = held(ball("Guest", {0.0f, 0.0f, 0.0f}, 0.25f));
    logOn(zoneA);
    logOn(zoneB);
    logOn(guest);

    steps(1);
    EXPECT_EQ(lines(), (Lines{"ZoneA: trigger enter Guest", "Guest: trigger enter ZoneA"}));
    ContactLog::journal().clear();
    steps(2);
    EXPECT_EQ(lines(), (Lines{"ZoneA: trigger stay Guest", "Guest: trigger stay ZoneA",
                              "ZoneA: trigger stay Guest", "Guest: trigger stay ZoneA"}));

    ContactLog::journal().clear();
    guest.transform().setPosition({10.0f, 0.0f, 0.0f});
    steps(1);
    EXPECT_EQ(lines(), (Lines{"ZoneB: trigger enter Guest", "Guest: trigger enter ZoneB",
                              "ZoneA: trigger exit Guest", "Guest: trigger exit ZoneA"}));

    ContactLog::journal().clear();
    guest.transform().setPosition({20.0f, 0.0f, 0.0f});
    steps(2);
    EXPECT_EQ(lines(), (Lines{"ZoneB: trigger exit Guest", "Guest: trigger exit ZoneB"}));
}

TEST_F(PhysicsTest, ACallbackThatDisablesAColliderDropsTheRestOfItsEventsAndNoExitFollows)
{
    engine::Object& zoneA = trigger("ZoneA", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    engine::Object& zoneB = trigger("ZoneB", {0.5f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    engine::Object& guest = held(ball("Guest", {0.2f, 0.0f, 0.0f}, 0.25f));
    ContactLog& zoneALog = logOn(zoneA);
    logOn(zoneB);
    ContactLog& guestLog = logOn(guest);
    engine::SphereCollider& guestCollider = *guest.getComponent<engine::SphereCollider>();
    guestLog.react = [&](const std::string& line) {
        if (line == "Guest: trigger enter ZoneA") {
            guestCollider.setEnabled(false);
        }
    };

    // Both overlaps exist from the start; the guest leaves the world in its
    // first callback, so ZoneB never hears of it, and nobody gets an exit.
    steps(1);
    EXPECT_EQ(lines(), (Lines{"ZoneA: trigger enter Guest", "Guest: trigger enter ZoneA"}));
    steps(3);
    EXPECT_EQ(lines().size(), 2u);

    // Back in the world, both pairs start again with an enter.
    ContactLog::journal().clear();
    guestLog.react = nullptr;
    guestCollider.setEnabled(true);
    steps(1);
    EXPECT_EQ(lines(), (Lines{"ZoneA: trigger enter Guest", "Guest: trigger enter ZoneA",
                              "ZoneB: trigger enter Guest", "Guest: trigger enter ZoneB"}));

    // Switching a zone off or deactivating the guest sends no exit either.
    ContactLog::journal().clear();
    zoneB.getComponent<engine::BoxCollider>()->setEnabled(false);
    steps(1);
    EXPECT_EQ(lines(), (Lines{"ZoneA: trigger stay Guest", "Guest: trigger stay ZoneA"}));
    ContactLog::journal().clear();
    guest.setActive(false);
    steps(2);
    EXPECT_TRUE(lines().empty());

    // A destroy asked for inside a callback ends that pair's events at once.
    guest.setActive(true);
    zoneB.getComponent<engine::BoxCollider>()->setEnabled(true);
    ContactLog::journal().clear();
    zoneALog.react = [&](const std::string& line) {
        if (line == "ZoneA: trigger enter Guest") {
            world().destroy(guest);
        }
    };
    steps(2);
    EXPECT_EQ(lines(), (Lines{"ZoneA: trigger enter Guest"}));
}

TEST_F(PhysicsTest, ADynamicBodyFallingThroughATriggerOntoTheFloorIsSeenOnlyWhileInside)
{
    box("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    engine::Object& zone = trigger("Zone", {0.0f, 3.0f, 0.0f}, {2.0f, 1.0f, 2.0f});
    engine::Object& rock = ball("Rock", {0.0f, 5.0f, 0.0f}, 0.25f);
    logOn(zone);
    steps(80);
    const Lines seen = linesOf("Zone:");
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), "Zone: trigger enter Rock");
    EXPECT_EQ(seen.back(), "Zone: trigger exit Rock");
    EXPECT_NEAR(rock.transform().position().y, 0.25f, 0.02f);
}

} // namespace
} // namespace physicstest

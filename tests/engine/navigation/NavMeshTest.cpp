/*
 * Checks mesh building, path queries and mesh changes on an authored level. A test calls start()
 * to load a scene, then asks navigation() for points and paths. Queries answer from the mesh in
 * use, so switching a cut or a link does not affect them until frames() has run the navigation
 * update. The tests therefore query before and after that update and compare path status or
 * length. Agents follow a frame later, since they plan on a mesh that is already rebuilt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/navigation/NavCut.h"
#include "engine/navigation/NavLink.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace navigationtest {
namespace {

using engine::NavPathStatus;
using engine::Vector3;

TEST_F(NavigationTest, TheMeshIsBuiltAtLoadFromTheWalkableStaticCollidersOnly)
{
    start();
    ASSERT_TRUE(navigation().hasMesh());
    EXPECT_GT(navigation().polygonCount(), 0);
    EXPECT_FLOAT_EQ(navigation().settings().agentRadius, 0.3f);

    struct Case {
        const char* what;
        Vector3 asked;
        Vector3 expected;
        float tolerance;
    };
    const Case cases[] = {
        {"the floor", {2.0f, 0.5f, -3.0f}, {2.0f, 0.0f, -3.0f}, 0.1f},
        // The wall is thinner than the agent, so its top is no ground, and the
        // agent's radius keeps the floor clear of its faces.
        {"beside the wall", {0.0f, 0.0f, 0.1f}, {0.0f, 0.0f, 0.5f}, 0.11f},
        // A dynamic body neither stands on the ground nor cuts a hole in it.
        {"the crate", {8.0f, 1.2f, -8.0f}, {8.0f, 0.0f, -8.0f}, 0.1f},
        {"the platform", {-8.0f, 3.2f, -8.0f}, {-8.0f, 3.0f, -8.0f}, 0.1f},
    };
    for (const Case& c : cases) {
        const std::optional<Vector3> nearest = navigation().nearestPoint(c.asked);
        ASSERT_TRUE(nearest) << c.what;
        EXPECT_NEAR(nearest->x, c.expected.x, c.tolerance) << c.what;
        EXPECT_NEAR(nearest->y, c.expected.y, c.tolerance) << c.what;
        // The point beside the wall lies 0.1 m from the plane z = 0 and may snap to either side,
        // so z is compared by size. With its tolerance of 0.11, |z| may lie between 0.39 and 0.61.
        EXPECT_NEAR(std::abs(nearest->z), std::abs(c.expected.z), c.tolerance) << c.what;
    }
    EXPECT_FALSE(navigation().nearestPoint({0.0f, 40.0f, 0.0f})) << "beyond the search extent";
}

TEST_F(NavigationTest, APathGoesAroundTheWallThroughTheGapWhoseDoorTheMeshIgnores)
{
    start();
    const engine::NavPath path = navigation().findPath({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 3.0f});

    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    const bool throughGap =
        std::any_of(path.corners.begin(), path.corners.end(), [](const engine::NavCorner& c) {
            // The gap starts at x = 12 on the line z = 0, so a corner this far out and this close
            // to the wall line lies at the gap.
            return c.position.x >= 12.0f && std::abs(c.position.z) < 1.0f;
        });
    EXPECT_TRUE(throughGap);
    // The straight legs from (0, -3) to the gap's edge at (12, 0) and on to (0, 3) are 12.37 m
    // each, 24.74 m together, less half a metre of slack.
    EXPECT_GT(length(path), 2.0f * std::hypot(12.0f, 3.0f) - 0.5f);
    EXPECT_NEAR(path.corners.back().position.z, 3.0f, 0.05f);
}

TEST_F(NavigationTest, UnreachableEndsGiveAPartialPathAndPointsOffTheMeshGiveNone)
{
    start();
    // Inside the closed pen: the nearest reachable point is outside its wall.
    const engine::NavPath pen = navigation().findPath({0.0f, 0.0f, 3.0f}, {8.0f, 0.0f, 8.0f});
    ASSERT_EQ(pen.status, NavPathStatus::Partial);
    const Vector3 end = pen.corners.back().position;
    // The larger of the two axis distances tells whether a point is outside a square: over 1.6
    // puts it beyond the pen around (8, 8). The next check keeps it close, as a square of that
    // half-size has its corners 2.26 m from the centre, under 2.7.
    EXPECT_GT(std::max(std::abs(end.x - 8.0f), std::abs(end.z - 8.0f)), 1.6f);
    EXPECT_LT(std::hypot(end.x - 8.0f, end.z - 8.0f), 2.7f);

    // A goal or a start with no mesh within reach fails outright instead of giving a partial path.
    EXPECT_EQ(navigation().findPath({0.0f, 0.0f, 3.0f}, {0.0f, 40.0f, 3.0f}).status, NavPathStatus::Failed);
    EXPECT_EQ(navigation().findPath({0.0f, 40.0f, 3.0f}, {0.0f, 0.0f, 3.0f}).status, NavPathStatus::Failed);
}

TEST_F(NavigationTest, ACutClosesTheGapAtTheNextUpdateAndSearchingAgentsPlanAgain)
{
    start();
    engine::NavAgent& walker = agent("Walker");
    Watch seen;
    watch(walker, seen);
    walker.setRepathRate(1000.0f); // only a mesh change makes it plan again
    // Standing still, it plans from the same start both times, so a new status can come from the
    // mesh alone.
    walker.setCanMove(false);
    walker.setDestination({0.0f, 0.0f, 3.0f});
    frames(1);
    ASSERT_EQ(seen.paths.size(), 1u);
    ASSERT_EQ(walker.path().status, NavPathStatus::Complete);

    object("GapCut").setActive(true);
    EXPECT_EQ(navigation().findPath({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 3.0f}).status, NavPathStatus::Complete)
        << "not before the next navigation update";
    frames(1); // the cut is carved
    frames(1); // the agent plans on the new mesh
    EXPECT_EQ(navigation().findPath({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 3.0f}).status, NavPathStatus::Partial);
    // One mesh change brings one new plan: the count goes from 1 to 2 despite the long repath
    // rate.
    ASSERT_EQ(seen.paths.size(), 2u);
    EXPECT_EQ(walker.path().status, NavPathStatus::Partial);

    object("GapCut").setActive(false);
    // Opening the gap takes the same two frames: one to rebuild the mesh, one for the agent to
    // plan on it.
    frames(2);
    EXPECT_EQ(navigation().findPath({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 3.0f}).status, NavPathStatus::Complete);
    EXPECT_EQ(walker.path().status, NavPathStatus::Complete);
}

TEST_F(NavigationTest, ARescanIsSteppedOverThreeUpdatesAndAnnouncedWhenTheNewMeshIsInUse)
{
    start();
    int announced = 0;
    navigation().rescanned.subscribe([&announced] { ++announced; });
    // With the wall gone the way is about 6 m, against more than 24 m through the gap, so a limit
    // of 6.5 m tells the new mesh from the old.
    const auto straight = [this] {
        const engine::NavPath path = navigation().findPath({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 3.0f});
        return path.found() && length(path) < 6.5f;
    };
    object("Wall").setActive(false); // geometry changes are not tracked: the game asks for a rescan

    navigation().rescan();
    // A second request made before any update joins the first: one announcement is expected for
    // both.
    navigation().rescan();
    for (int update = 1; update <= 2; ++update) {
        frames(1);
        EXPECT_TRUE(navigation().rescanning()) << update;
        EXPECT_FALSE(straight()) << "the old mesh until the last step";
    }
    frames(1);
    EXPECT_FALSE(navigation().rescanning());
    EXPECT_TRUE(straight());
    EXPECT_EQ(announced, 1);
    frames(2);
    EXPECT_EQ(announced, 1);

    // A cut switched during a rescan rebuilds at once, which ends the rescan.
    navigation().rescan();
    object("GapCut").setActive(true);
    // One frame is enough here, where a plain rescan takes three, and the shortened rescan is
    // still announced.
    frames(1);
    EXPECT_FALSE(navigation().rescanning());
    EXPECT_EQ(announced, 2);
}

TEST_F(NavigationTest, TheLadderLinkIsPartOfPathsWhileItIsOn)
{
    start();
    const Vector3 from{-8.0f, 0.0f, -3.0f};
    const Vector3 onPlatform{-8.0f, 3.0f, -8.0f};
    const engine::NavPath climb = navigation().findPath(from, onPlatform);
    ASSERT_EQ(climb.status, NavPathStatus::Complete);
    const auto link = std::find_if(climb.corners.begin(), climb.corners.end(),
                                   [](const engine::NavCorner& c) { return c.startsLink; });
    // The link's far end is read from the corner after it, so both iterators are checked before
    // they are used.
    ASSERT_NE(link, climb.corners.end());
    ASSERT_NE(link + 1, climb.corners.end());
    EXPECT_NEAR(link->position.y, 0.0f, 0.1f);
    EXPECT_NEAR((link + 1)->position.y, 3.0f, 0.1f);

    // Two-way: down again.
    EXPECT_EQ(navigation().findPath(onPlatform, from).status, NavPathStatus::Complete);

    object("LadderBottom").getComponent<engine::NavLink>()->setEnabled(false);
    EXPECT_EQ(navigation().findPath(from, onPlatform).status, NavPathStatus::Complete) << "until the update";
    frames(1);
    EXPECT_EQ(navigation().findPath(from, onPlatform).status, NavPathStatus::Partial);
    object("LadderBottom").getComponent<engine::NavLink>()->setEnabled(true);
    frames(1);
    EXPECT_EQ(navigation().findPath(from, onPlatform).status, NavPathStatus::Complete);

    world().destroy(object("LadderBottom"));
    frames(2);
    EXPECT_EQ(navigation().findPath(from, onPlatform).status, NavPathStatus::Partial)
        << "a destroyed link is gone";
}

TEST_F(NavigationTest, BadSettingsAreReportedWithTheSceneAndKeyAndASceneWithoutGroundHasNoMesh)
{
    navigation(); // made before the load, as an installer would, so it hears the scene load
    start(1);
    EXPECT_FALSE(navigation().hasMesh());
    EXPECT_FLOAT_EQ(navigation().settings().agentRadius, 0.3f); // the default, kept
    EXPECT_FLOAT_EQ(navigation().settings().cellSize, 0.2f);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "navigation setting 'agentRadius'"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "navigation setting 'size' is not a known setting"));
    for (const engine::LogEntry& entry : log_.entries()) {
        if (entry.message.starts_with("navigation setting")) {
            EXPECT_NE(entry.context.find("empty.json"), std::string::npos) << entry.context;
        }
    }
    // Without a mesh a query still returns a path object, one that reports itself as not found.
    EXPECT_FALSE(navigation().findPath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}).found());
}

} // namespace
} // namespace navigationtest

/*
 * Sends agents across the navigation fixture's world and checks planning, walking, arrival and the
 * hooks around them. Setting a destination only requests a path; it is planned during a following
 * frame, after which the agent moves frame by frame until it reports arrival. The tests advance
 * the frames themselves and look at recorded notifications and sampled positions. A default frame
 * lasts 0.25 s, so an agent at 4 m/s covers 1 m in each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace navigationtest {
namespace {

using engine::NavPathStatus;
using engine::Vector3;

// Distance on the ground plane; height is left out because the tests check it on its own.
float horizontal(const Vector3& a, const Vector3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// An agent built on NavAgent, as a game character is: its hooks see the
// agent's own handling already done.
class ProbeAgent : public engine::NavAgent {
public:
    static void describe(engine::TypeBuilder<ProbeAgent>& type) { type.base<engine::NavAgent>("NavAgent"); }

    // Hook calls in the order they came, each with the agent's state at that moment.
    std::vector<std::string> seen;

protected:
    // Asks hasPath inside the hook, so the entry shows whether the agent had already stored or
    // dropped its path when the hook ran.
    void onPathComputed(bool error) override
    {
        seen.push_back(std::string(error ? "error" : "path") + (hasPath() ? " with path" : " without path"));
    }
    void onTargetReached() override { seen.push_back(reachedEnd() ? "reached at end" : "reached early"); }
};

TEST_F(NavigationTest, AnAgentBuiltOnNavAgentHearsItsOwnHooksAfterTheAgentsHandling)
{
    start();
    engine::Object& made = *world().createObject("Probe");
    made.transform().setPosition({-2.0f, 0.0f, -4.0f});
    ProbeAgent& probe = *made.addComponent<ProbeAgent>();
    probe.setMaxSpeed(4.0f);
    // Without repeated searches each destination is planned once; otherwise further "path" entries
    // would get into the expected list.
    probe.setCanSearch(false);
    int notified = 0;
    // Counts a notification only if the hook has already logged something. Were the first one
    // raised before its hook, seen would still be empty and the total would be 1, not 2.
    probe.pathComputed.subscribe([&](bool) { notified += probe.seen.empty() ? 0 : 1; });

    // 40 m up there is no mesh, so this plan fails and gives the first entry.
    probe.setDestination({0.0f, 40.0f, -4.0f});
    frames(1);
    probe.setDestination({-2.0f, 0.0f, -8.0f});
    framesUntil([&] { return probe.seen.size() >= 3; }, 20);
    EXPECT_EQ(probe.seen,
              (std::vector<std::string>{"error without path", "path with path", "reached at end"}));
    EXPECT_EQ(notified, 2) << "the hook runs before the notification";
}

TEST_F(NavigationTest, AnAgentWalksAroundTheWallToItsDestinationAndIsToldOnceWhenThere)
{
    start();
    engine::NavAgent& walker = agent("Walker");
    Watch seen;
    watch(walker, seen);
    const Vector3 destination{0.0f, 0.0f, 3.0f};

    // Marks the time spent inside setDestination, so that a notification raised from within the
    // call can be told from one raised in a later frame. None may come from within.
    seen.insideCall = true;
    walker.setDestination(destination);
    seen.insideCall = false;
    EXPECT_TRUE(seen.paths.empty());
    EXPECT_TRUE(walker.pathPending());

    frames(1);
    ASSERT_EQ(seen.paths, std::vector<bool>{false});
    EXPECT_EQ(walker.path().status, NavPathStatus::Complete);
    EXPECT_TRUE(walker.onFinalLeg());
    // Measured along the path, not straight: the leg back from the gap at x = 12 to x = 0 alone
    // takes 12 m of it.
    EXPECT_GT(walker.remainingDistance(), 20.0f);

    // It crosses the line of the wall only at the gap.
    Vector3 last = walker.transform().position();
    // Far outside the level, so the check against 12 fails if no crossing is ever seen.
    float crossedAtX = -100.0f;
    const int stepped = framesUntil([&] {
        const Vector3 now = walker.transform().position();
        // A change of sign in z between two frames means the agent passed the line of the wall,
        // and its x then tells where.
        if ((last.z < 0.0f) != (now.z < 0.0f)) {
            crossedAtX = now.x;
        }
        last = now;
        return seen.reached > 0;
    });
    EXPECT_LT(stepped, 40);
    EXPECT_GE(crossedAtX, 12.0f);
    EXPECT_EQ(seen.reached, 1);
    EXPECT_TRUE(walker.reachedEnd());
    // The agent stops 0.2 m short of the point, which is why the position is allowed 0.21 m from
    // the destination.
    EXPECT_NEAR(walker.remainingDistance(), 0.2f, 0.01f);
    EXPECT_LE(horizontal(walker.transform().position(), destination), 0.21f);
    EXPECT_NEAR(walker.transform().position().y, 0.0f, 0.1f);
    // It faces the way it went: the last leg runs from the gap back along -x.
    EXPECT_LT(walker.transform().forward().x, -0.9f);

    // It stays, plans again twice a second while searching, and is told only once.
    const Vector3 stoppedAt = walker.transform().position();
    // The 8 frames below last 2 s, which at two plans a second makes about 4. Asking for 3 leaves
    // room for where in the interval the count begins.
    const std::size_t plansBefore = seen.paths.size();
    frames(8);
    EXPECT_EQ(seen.reached, 1);
    EXPECT_GE(seen.paths.size(), plansBefore + 3);
    // Planning again on arrival must not nudge an agent that already stands at its end.
    EXPECT_LT(glm::length(walker.transform().position() - stoppedAt), 1e-4f);
    EXPECT_FALSE(seen.raisedInsideCall);

    // The same destination again is not a new one; another is.
    walker.setDestination(destination);
    frames(2);
    EXPECT_EQ(seen.reached, 1);
    walker.setDestination({1.0f, 0.0f, 3.0f});
    framesUntil([&] { return seen.reached > 1; }, 20);
    EXPECT_EQ(seen.reached, 2);
    // Renewed, the same destination is a new one: reached again where it stands.
    walker.renewDestination({1.0f, 0.0f, 3.0f});
    frames(2);
    EXPECT_EQ(seen.reached, 3);
}

TEST_F(NavigationTest, AnAgentWithACharacterControllerWalksThroughIt)
{
    start();
    engine::NavAgent& mover = agent("Mover");
    // The door in the gap is left out of the mesh but stops a mover; opened
    // doors let movers through as triggers.
    object("Door").getComponent<engine::BoxCollider>()->setTrigger(true);
    Watch seen;
    watch(mover, seen);
    const Vector3 destination{3.0f, 0.0f, 3.0f};
    mover.setDestination(destination);
    // Follows the feet, the point that is compared with a destination on the ground, rather than
    // the object's transform.
    Vector3 last = mover.feetPosition();
    float crossedAtX = -100.0f;
    EXPECT_LT(framesUntil([&] {
                  const Vector3 now = mover.feetPosition();
                  if ((last.z < 0.0f) != (now.z < 0.0f)) {
                      crossedAtX = now.x;
                  }
                  last = now;
                  return seen.reached > 0;
              }),
              40);
    EXPECT_GE(crossedAtX, 12.0f);
    EXPECT_LE(horizontal(mover.feetPosition(), destination), 0.25f);
    EXPECT_NEAR(mover.feetPosition().y, 0.0f, 0.05f);
}

TEST_F(NavigationTest, AgentsStandStillAtTimeScaleZeroAndWhileInactive)
{
    start();
    engine::NavAgent& walker = agent("Walker");
    Watch seen;
    watch(walker, seen);
    const Vector3 from = walker.transform().position();

    runtime().time().setTimeScale(0.0);
    walker.setDestination({0.0f, 0.0f, 3.0f});
    frames(8);
    // At scale 0 planning waits too, not just the movement, so even the first path is missing
    // after 8 frames.
    EXPECT_TRUE(seen.paths.empty());
    EXPECT_EQ(walker.transform().position(), from);

    runtime().time().setTimeScale(1.0);
    object("Walker").setActive(false);
    frames(8);
    EXPECT_TRUE(seen.paths.empty());
    EXPECT_EQ(walker.transform().position(), from);

    // The destination is not set again: it outlives both the stopped time and the inactive spell,
    // and is planned once the agent is active.
    object("Walker").setActive(true);
    frames(2);
    EXPECT_EQ(seen.paths, std::vector<bool>{false});
    // One frame covers at most 1 m, so going beyond that takes movement in both frames.
    EXPECT_GT(glm::length(walker.transform().position() - from), 1.0f);
}

TEST_F(NavigationTest, UnreachableDestinationsLeadToTheNearestReachablePointOrReportAnError)
{
    start();
    engine::NavAgent& walker = agent("Walker");
    Watch seen;
    watch(walker, seen);

    // Off the mesh altogether: an error, and the agent stays.
    const Vector3 from = walker.transform().position();
    walker.setDestination({0.0f, 40.0f, -4.0f});
    frames(4);
    ASSERT_FALSE(seen.paths.empty());
    // Only the first report is checked, since the agent keeps searching and may have planned again
    // within these 4 frames.
    EXPECT_TRUE(seen.paths.front());
    EXPECT_FALSE(walker.hasPath());
    EXPECT_EQ(walker.transform().position(), from);
    EXPECT_EQ(seen.reached, 0);

    // Inside the closed pen: a path to the nearest point outside it, where
    // the agent ends and is told it has arrived.
    seen.paths.clear();
    walker.setDestination({8.0f, 0.0f, 8.0f});
    framesUntil([&] { return seen.reached > 0; });
    ASSERT_FALSE(seen.paths.empty());
    EXPECT_FALSE(seen.paths.front());
    EXPECT_EQ(walker.path().status, NavPathStatus::Partial);
    EXPECT_EQ(seen.reached, 1);
    const Vector3 at = walker.transform().position();
    EXPECT_LT(horizontal(at, {8.0f, 0.0f, 8.0f}), 2.9f);
    // The larger of the two offsets measures against a square around the pen's centre, so this
    // demands a stop outside its walls, while the bound above keeps the stop close to them.
    EXPECT_GT(std::max(std::abs(at.x - 8.0f), std::abs(at.z - 8.0f)), 1.6f);
}

TEST_F(NavigationTest, TheMovementFilterCanDropStepsAndTheFinalPositionHookCanTakeThemOver)
{
    start();
    engine::NavAgent& walker = agent("Walker");
    Watch seen;
    watch(walker, seen);
    // Keeps the plan count at one, which the last expectation relies on.
    walker.setCanSearch(false);
    const Vector3 from = walker.transform().position();

    int offered = 0;
    // Returning false drops the step: the agent stays where it is but is offered a step again in
    // the next frame.
    walker.movementStep = [&offered](const Vector3&, const Vector3&) {
        ++offered;
        return false;
    };
    walker.setDestination({0.0f, 0.0f, 3.0f});
    frames(4);
    // Four steps in four frames: the first is offered in the same frame that plans the path.
    EXPECT_EQ(offered, 4);
    EXPECT_EQ(walker.transform().position(), from);

    walker.movementStep = nullptr;
    std::vector<Vector3> placed;
    // Returning true says that the hook has taken over placing the agent, so its transform is left
    // alone.
    walker.finalPosition = [&placed](const Vector3& feet, const engine::Quaternion&) {
        placed.push_back(feet);
        return true;
    };
    frames(2);
    ASSERT_EQ(placed.size(), 2u);
    // Still a single step from the start, so the four dropped steps were not saved up.
    EXPECT_NEAR(glm::length(placed[0] - from), 1.0f, 0.01f); // one frame at 4 m/s
    EXPECT_EQ(walker.transform().position(), from);

    walker.finalPosition = nullptr;
    frames(1);
    EXPECT_NEAR(glm::length(walker.transform().position() - from), 1.0f, 0.01f);
    EXPECT_EQ(seen.paths.size(), 1u) << "no search, so no plan but the first";
}

TEST_F(NavigationTest, AnAgentClimbsTheLadderLinkStraightWithTraversingLinkSet)
{
    start();
    engine::NavAgent& walker = agent("Walker");
    Watch seen;
    watch(walker, seen);
    walker.setDestination({-8.0f, 3.0f, -8.0f});
    frames(1);
    // The ladder link splits the route, so the leg before it is not the last one.
    EXPECT_FALSE(walker.onFinalLeg());

    bool crossed = false;
    // Both start beyond the opposite extreme, so the first sample replaces them. With no sample
    // the difference is -20 and the climb check fails.
    float lowestWhileCrossing = 10.0f;
    float highestWhileCrossing = -10.0f;
    // Up to 60 frames of 0.0625 s, a quarter of the usual length. A step at 4 m/s is then 0.25 m
    // instead of 1 m, fine enough to sample the climb several times.
    framesUntil(
        [&] {
            if (walker.traversingLink()) {
                crossed = true;
                const float y = walker.transform().position().y;
                lowestWhileCrossing = std::min(lowestWhileCrossing, y);
                highestWhileCrossing = std::max(highestWhileCrossing, y);
                // During the whole crossing the agent steers for the top of the ladder at y = 3,
                // not for points in between.
                EXPECT_NEAR(walker.steeringTarget().y, 3.0f, 0.1f);
            }
            return seen.reached > 0;
        },
        60, 0.0625);
    EXPECT_TRUE(crossed);
    EXPECT_GT(highestWhileCrossing - lowestWhileCrossing, 1.0f) << "it climbs during the crossing";
    EXPECT_EQ(seen.reached, 1);
    EXPECT_TRUE(walker.onFinalLeg());
    EXPECT_FALSE(walker.traversingLink());
    EXPECT_NEAR(walker.transform().position().y, 3.0f, 0.1f);
}

} // namespace

// Stands outside the unnamed namespace so that other files can link to it, while ProbeAgent itself
// stays local to this one.
void RegisterNavAgentTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<ProbeAgent>(components, "ProbeAgent");
}

} // namespace navigationtest

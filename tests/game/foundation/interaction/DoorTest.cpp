/*
 * Plays interactions on a scene's door, and on a gatehouse chained to a valve, and checks at
 * chosen frames where the moving object stands and whether the returned task has ended. A test
 * keeps the task from Interact, steps the clock with frames(n) and compares position, collider and
 * log again. Since logged() empties the log as it reads it, an expectation on lines covers only
 * what came after the previous read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/tasks/CancellationSource.h"
#include "tests/game/foundation/interaction/InteractionFixture.h"

namespace interactiontest {

namespace {

using Lines = std::vector<std::string>;

// The door swings over 1 s with a linear curve from (0, 0, 0) facing
// forward to (1, 0, 0) turned 90 degrees; frames are 0.25 s.
class Doors : public InteractionSceneTest {
protected:
    void SetUp() override
    {
        InteractionSceneTest::SetUp();
        start(1);
    }

    engine::Task<void> interactDoor(engine::CancellationToken token = {})
    {
        return interactable("Door").Interact(std::move(token));
    }
    engine::Transform& leaf() { return object("Leaf").transform(); }
    // The interactable sits on "Door", while the collider and the motion belong to the separate
    // object "Leaf".
    bool colliderOn() { return object("Leaf").getComponent<engine::Collider>()->enabled(); }
    void expectLeafAt(float x, float yaw, const std::string& when)
    {
        EXPECT_NEAR(leaf().position().x, x, 1e-4f) << when;
        EXPECT_NEAR(leaf().eulerAngles().y, yaw, 1e-2f) << when;
    }
};

TEST_F(Doors, TheDoorSwingsOverFramesAndIgnoresInteractionsUntilItHasArrived)
{
    engine::Task<void> opening = interactDoor();
    EXPECT_FALSE(colliderOn()) << "off inside the call";
    EXPECT_EQ(logged(), Lines{"door moves"}) << "the instant effect has acted";
    EXPECT_FALSE(opening.done());

    // Two frames are 0.5 s of the 1 s swing, so the linear curve gives x = 0.5 and a yaw of 90 *
    // 0.5 = 45.
    frames(2);
    expectLeafAt(0.5f, 45.0f, "half way");

    engine::Task<void> again = interactDoor();
    EXPECT_TRUE(again.succeeded()) << "re-entry ends at once";
    EXPECT_TRUE(logged().empty()) << "and starts no effect";

    frames(1);
    expectLeafAt(0.75f, 67.5f, "three quarters");
    EXPECT_FALSE(opening.done());
    frames(1);
    expectLeafAt(1.0f, 90.0f, "arrived");
    EXPECT_TRUE(opening.succeeded());
    EXPECT_TRUE(colliderOn());

    engine::Task<void> next = interactDoor();
    EXPECT_EQ(logged(), Lines{"door moves"}) << "once arrived, every effect runs again";
    EXPECT_FALSE(colliderOn());
    frames(4);
    EXPECT_TRUE(next.succeeded());
    EXPECT_TRUE(colliderOn());
}

TEST_F(Doors, TheInvertedConditionKeepsABlockedDoorShut)
{
    // A blocked interaction also ends as succeeded, so the task alone cannot tell a shut door from
    // an opened one; the leaf's place and the empty log do.
    provider().GetBEvent("DoorBlocked")->Achieve(false);
    EXPECT_TRUE(interactDoor().succeeded());
    frames(4);
    expectLeafAt(0.0f, 0.0f, "blocked");
    EXPECT_TRUE(logged().empty());

    provider().GetBEvent("DoorBlocked")->Fail(false);
    engine::Task<void> opening = interactDoor();
    EXPECT_EQ(logged(), Lines{"door moves"});
    frames(4);
    EXPECT_TRUE(opening.succeeded());
}

TEST_F(Doors, CancellingStopsTheDoorWhereItStandsAndTheInteractionEndsNormally)
{
    engine::CancellationSource source;
    engine::Task<void> opening = interactDoor(source.token());
    frames(2);

    // No frame runs between the cancel and the two checks, so the task has to end and the collider
    // has to come back on within cancel() itself.
    source.cancel();
    EXPECT_TRUE(opening.succeeded()) << "ends inside the cancel, not cancelled";
    EXPECT_TRUE(colliderOn());
    // Four more frames would carry a live tween to the end, so a leaf still at 0.5 shows that the
    // tween was stopped.
    frames(4);
    expectLeafAt(0.5f, 45.0f, "stopped half way");

    engine::Task<void> reopening = interactDoor();
    // The log was not read since the scene started, so the first line is from the cancelled run
    // and the second from this one.
    EXPECT_EQ(logged(), (Lines{"door moves", "door moves"})) << "the run is over, so another may start";
    frames(4);
    expectLeafAt(1.0f, 90.0f, "the next swing starts where the last one stopped");
    EXPECT_TRUE(reopening.succeeded());
}

TEST_F(Doors, AnAlreadyCancelledTokenTogglesTheColliderAndLeavesTheDoorMoving)
{
    engine::CancellationSource source;
    source.cancel();
    engine::Task<void> opening = interactDoor(source.token());

    EXPECT_TRUE(opening.succeeded()) << "the wait ends at once";
    EXPECT_TRUE(colliderOn()) << "off and straight back on";
    EXPECT_FALSE(interactable("Door").interaction()->running());

    // The interaction is over while the leaf still travels: here a succeeded task and an enabled
    // collider do not mean that the door has arrived.
    frames(4);
    expectLeafAt(1.0f, 90.0f, "the tween was not stopped");
}

TEST_F(Doors, AChainedInteractionIsWaitedForAndTurnsTheShortestWay)
{
    engine::Task<void> gatehouse = interactable("Gatehouse").Interact({});
    EXPECT_EQ(logged(), Lines{"gatehouse"});
    // Half of the turn has passed after two frames; going the long way, the wheel would stand at
    // 135 here.
    frames(2);
    // From 0 to 270 degrees the short way is back through 315.
    EXPECT_NEAR(object("Wheel").transform().eulerAngles().y, 315.0f, 1e-2f);
    EXPECT_FALSE(gatehouse.done()) << "it waits for the valve it chained to";
    frames(2);
    EXPECT_NEAR(object("Wheel").transform().eulerAngles().y, 270.0f, 1e-2f);
    EXPECT_TRUE(gatehouse.succeeded());
}

TEST_F(Doors, DestroyingTheDoorMidSwingEndsItsInteractionSafely)
{
    engine::Task<void> opening = interactDoor();
    frames(1);
    // The test holds the task itself, so its outcome can still be read after both objects are
    // destroyed.
    world().destroy(object("Door"));
    world().destroy(object("Leaf"));
    frames(1);
    EXPECT_TRUE(opening.succeeded()) << "the swing ended as killed with its door";
}

} // namespace
} // namespace interactiontest

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/navigation/Navigation.h"
#include "game/world/doors/Door.h"
#include "game/world/player/PlayerController.h"
#include "tests/game/world/doors/DoorsFixture.h"

namespace doorstest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

float yawOf(const engine::Object& door)
{
    return door.transform().localEulerAngles().y;
}

class ContainerTest : public DoorsTest {};

TEST_F(ContainerTest, ThePlayerOpensAndClosesADoorThroughItsMovingStates)
{
    ContainerBehaviour& door = container("Door");
    EXPECT_EQ(door.state, ContainerState::CLOSED);
    EXPECT_FALSE(cutOn("Door"));
    EXPECT_EQ(door.localizedName(), "Door");
    EXPECT_EQ(door.localizedInteractionName(), "Open");

    door.Interact();
    EXPECT_EQ(door.state, ContainerState::OPENING);
    EXPECT_TRUE(cutOn("Door"));
    EXPECT_THAT(sounds(), ElementsAre(kOpen));
    ASSERT_EQ(noises().size(), 1u);
    EXPECT_FLOAT_EQ(noises()[0].distance, 2.5f);
    EXPECT_EQ(noises()[0].surface, "Door");
    EXPECT_FLOAT_EQ(noises()[0].position.x, 6.0f);

    // Used while it moves: nothing at all, neither sound nor noise.
    seconds(0.25);
    door.Interact();
    EXPECT_EQ(door.state, ContainerState::OPENING);
    EXPECT_EQ(sounds().size(), 1u);
    EXPECT_EQ(noises().size(), 1u);

    // The half-second movement ends opened.
    const int moving = framesUntilState(door, ContainerState::OPENED);
    EXPECT_GE(moving, 14);
    EXPECT_LE(moving, 18);
    EXPECT_NEAR(yawOf(object("Door")), 90.0f, 0.01f);

    door.Interact();
    EXPECT_EQ(door.state, ContainerState::CLOSING);
    EXPECT_FALSE(cutOn("Door"));
    EXPECT_THAT(sounds(), ElementsAre(kOpen, kClose));
    EXPECT_EQ(noises().size(), 2u);
    const int closing = framesUntilState(door, ContainerState::CLOSED);
    EXPECT_GE(closing, 31);
    EXPECT_LE(closing, 34);
    EXPECT_NEAR(yawOf(object("Door")), 0.0f, 0.01f);
}

TEST_F(ContainerTest, TheEnemyMovesAPlainDoorWithoutNoiseForHimself)
{
    ContainerBehaviour& door = container("Door");
    door.VuzInteraction();
    EXPECT_EQ(door.state, ContainerState::OPENING);
    EXPECT_TRUE(cutOn("Door"));
    EXPECT_THAT(sounds(), ElementsAre(kOpen));
    ASSERT_GE(framesUntilState(door, ContainerState::OPENED), 0);

    // Later on his patrol leg he closes it behind him.
    door.VuzInteraction();
    EXPECT_EQ(door.state, ContainerState::CLOSING);
    EXPECT_FALSE(cutOn("Door"));
    ASSERT_GE(framesUntilState(door, ContainerState::CLOSED), 0);
    EXPECT_THAT(noises(), IsEmpty());
}

TEST_F(ContainerTest, TheKeyUnlocksWithoutOpeningAndTheNextUseOpens)
{
    ContainerBehaviour& door = container("LockedDoor");
    EXPECT_EQ(door.state, ContainerState::CLOSED_WITH_KEY);
    EXPECT_TRUE(cutOn("LockedDoor"));

    // Without the key: the locked message for 10 s and the try sound.
    door.Interact();
    EXPECT_EQ(door.state, ContainerState::CLOSED_WITH_KEY);
    EXPECT_THAT(messages(), ElementsAre("ShowLocalizedMessage message_locked 10"));
    EXPECT_THAT(sounds(), ElementsAre(kTry));

    takeKey();
    ASSERT_TRUE(player().carryingItem);
    clearSounds();
    door.Interact();
    EXPECT_EQ(door.state, ContainerState::CLOSED);
    EXPECT_TRUE(log_.contains("On use item MAP"));
    EXPECT_THAT(sounds(), IsEmpty());
    // Unlocking does not touch the cut, nor move the door.
    EXPECT_TRUE(cutOn("LockedDoor"));
    frames(40);
    EXPECT_EQ(door.state, ContainerState::CLOSED);
    EXPECT_NEAR(yawOf(object("LockedDoor")), 0.0f, 0.01f);

    door.Interact();
    EXPECT_EQ(door.state, ContainerState::OPENING);
    EXPECT_THAT(sounds(), ElementsAre(kOpen));
}

TEST_F(ContainerTest, LevelControllersLockBlockAndReleaseDoorsByTheirState)
{
    ContainerBehaviour& blocked = container("BlockedDoor");
    EXPECT_EQ(blocked.state, ContainerState::CLOSED_BLOCKED);
    // Authored blocked: at its closed rotation, an obstacle for the enemy.
    EXPECT_NEAR(yawOf(object("BlockedDoor")), 0.0f, 0.01f);
    EXPECT_TRUE(cutOn("BlockedDoor"));
    blocked.Interact();
    EXPECT_EQ(blocked.state, ContainerState::CLOSED_BLOCKED);
    EXPECT_THAT(sounds(), ElementsAre(kTry));
    EXPECT_THAT(messages(), IsEmpty());

    // The controller releases it; it opens at the next use.
    blocked.state = ContainerState::CLOSED;
    blocked.Interact();
    EXPECT_EQ(blocked.state, ContainerState::OPENING);

    // The controller locks a closed door: no key, no movement; without a
    // message key or a try sound nothing is shown or heard.
    ContainerBehaviour& door = container("Door");
    door.state = ContainerState::CLOSED_WITH_KEY;
    clearSounds();
    door.Interact();
    EXPECT_EQ(door.state, ContainerState::CLOSED_WITH_KEY);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_FALSE(cutOn("Door"));
    door.state = ContainerState::CLOSED;
    door.Interact();
    EXPECT_EQ(door.state, ContainerState::OPENING);
}

TEST_F(ContainerTest, CloseSoundRules)
{
    // An empty close sound takes the open sound; on finish, it is heard only
    // when the closing movement ends.
    ContainerBehaviour& door = container("QuietCloseDoor");
    door.Interact();
    ASSERT_GE(framesUntilState(door, ContainerState::OPENED), 0);
    clearSounds();
    door.Interact();
    EXPECT_THAT(sounds(), IsEmpty());
    frames(16);
    EXPECT_THAT(sounds(), IsEmpty());
    ASSERT_GE(framesUntilState(door, ContainerState::CLOSED), 0);
    EXPECT_THAT(sounds(), ElementsAre(kOpen));
}

TEST_F(ContainerTest, AOneUseContainerIsNoLongerOfferedAfterItsFirstMovement)
{
    ContainerBehaviour& door = container("OnceDoor");
    ASSERT_TRUE(door.interactionAvailable);
    door.Interact();
    EXPECT_TRUE(door.interactionAvailable);
    ASSERT_GE(framesUntilState(door, ContainerState::OPENED), 0);
    EXPECT_FALSE(door.interactionAvailable);
}

TEST_F(ContainerTest, OpenAndCloseCalledDirectlyIgnoreTheState)
{
    // The van and the walk-through door action call them directly.
    ContainerBehaviour& door = container("BlockedDoor");
    door.Open(false);
    EXPECT_EQ(door.state, ContainerState::OPENING);
    ASSERT_GE(framesUntilState(door, ContainerState::OPENED), 0);
    door.Close(false);
    ASSERT_GE(framesUntilState(door, ContainerState::CLOSED), 0);
    EXPECT_FALSE(cutOn("BlockedDoor"));
}

TEST_F(ContainerTest, AContainerWithoutColliderOrRecordWarnsAndStillWorks)
{
    engine::Ref<engine::Object> made = world().createObject("Bare");
    made->setActive(false);
    engine::Ref<Door> door = made->addComponent<Door>();
    door->interactableItemName = InteractableItemName::LOCKER;
    door->nameKey = "door";
    door->rotationOpened = {0.0f, 90.0f, 0.0f};
    made->setActive(true);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "El gameObject Bare no tiene Collider"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no interactable record"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no navigation cut"));
    // The authored texts stay.
    EXPECT_EQ(door->localizedName(), "Door");

    door->Interact();
    ASSERT_GE(framesUntilState(*door, ContainerState::OPENED), 0);
    EXPECT_NEAR(yawOf(*made), 90.0f, 0.01f);
}

// The door's cut lies on its leaf: while it is open the enemy plans around
// the open leaf and through the doorway; while it is closed, through it.
TEST_F(ContainerTest, TheNavigationCutFollowsTheOpenLeaf)
{
    engine::Navigation& navigation = runtime().service<engine::Navigation>();
    const engine::Vector3 closedLeaf{6.9f, 0.0f, -3.0f};
    const engine::Vector3 openLeaf{6.0f, 0.0f, -3.6f};
    const auto walkable = [&](const engine::Vector3& point) {
        const std::optional<engine::Vector3> nearest = navigation.nearestPoint(point);
        return nearest &&
               glm::length(engine::Vector3{nearest->x - point.x, 0.0f, nearest->z - point.z}) < 0.15f;
    };
    EXPECT_TRUE(walkable(closedLeaf));
    EXPECT_TRUE(walkable(openLeaf));

    ContainerBehaviour& door = container("Door");
    door.Interact();
    ASSERT_GE(framesUntilState(door, ContainerState::OPENED), 0);
    frames(1);
    EXPECT_TRUE(walkable(closedLeaf));
    EXPECT_FALSE(walkable(openLeaf));

    door.Interact();
    ASSERT_GE(framesUntilState(door, ContainerState::CLOSED), 0);
    frames(1);
    EXPECT_TRUE(walkable(closedLeaf));
    EXPECT_TRUE(walkable(openLeaf));
}

} // namespace
} // namespace doorstest

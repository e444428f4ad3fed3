#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/world/doors/OneDirectionDoor.h"
#include "game/world/player/PlayerInteraction.h"
#include "tests/game/world/doors/DoorsFixture.h"

namespace doorstest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The door's hinge is at (-10, 1, -0.5); its leaf faces along x and opens
// only from the -x side. Once open, its passage is around (-10, 0, 0).
const engine::Vector3 kAllowedSide{-11.2f, 0.0f, 0.0f};
const engine::Vector3 kWrongSide{-8.8f, 0.0f, 0.0f};
const engine::Vector3 kPassage{-10.0f, 0.0f, 0.0f};
const engine::Vector3 kBeyond{-7.0f, 0.0f, 3.0f};

class OneDirectionDoorTest : public DoorsTest {
protected:
    OneDirectionDoor& door() { return component<OneDirectionDoor>("OneWayDoor"); }
    bool triggerOn() { return door().automaticCloseTrigger->enabled(); }

    // The player aims at the door from one side and uses it, as the
    // interaction button does.
    void useFrom(const engine::Vector3& feet, float yaw)
    {
        placePlayer(feet, yaw);
        ASSERT_TRUE(interaction().hasInteraction);
        ASSERT_EQ(interaction().currentInteractionItem.get(), &door());
        interaction().currentInteractionItem->Interact();
    }

    // A stand-in for the enemy's body: a character mover tagged "Vuz".
    engine::Object& enemyBody(const engine::Vector3& feet)
    {
        engine::Ref<engine::Object> body = world().createObject("VuzBody");
        body->setTag("Vuz");
        body->transform().setPosition(feet + engine::Vector3{0.0f, 0.8f, 0.0f});
        body->addComponent<engine::CharacterController>();
        return *body;
    }
};

TEST_F(OneDirectionDoorTest, FromTheWrongSideThePlayerIsToldAndTheDoorStaysClosed)
{
    useFrom(kWrongSide, -90.0f);
    EXPECT_EQ(door().state, ContainerState::CLOSED);
    EXPECT_THAT(messages(), ElementsAre("ShowLocalizedMessage canenter_direction 8"));
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(noises(), IsEmpty());
}

TEST_F(OneDirectionDoorTest, OpenedByThePlayerItClosesByItself0Point1SecondsAfterOpening)
{
    useFrom(kAllowedSide, 90.0f);
    EXPECT_EQ(door().state, ContainerState::OPENING);
    EXPECT_TRUE(door().openedByPlayer);
    EXPECT_TRUE(cutOn("OneWayDoor"));
    EXPECT_THAT(sounds(), ElementsAre("sounds/door-open.wav"));
    EXPECT_FALSE(triggerOn());

    ASSERT_GE(framesUntilState(door(), ContainerState::OPENED), 0);
    EXPECT_TRUE(triggerOn());
    // Nobody came: 6/64 s later still open, at 7/64 s (past 0.1 s) closing.
    frames(6);
    EXPECT_EQ(door().state, ContainerState::OPENED);
    frames(1);
    EXPECT_EQ(door().state, ContainerState::CLOSING);
    EXPECT_FALSE(triggerOn());
    EXPECT_FALSE(cutOn("OneWayDoor"));
    EXPECT_GE(framesUntilState(door(), ContainerState::CLOSED), 0);
}

TEST_F(OneDirectionDoorTest, TheEnemyOpensItFromEitherSideHeardAndClosingAfter0Point3Seconds)
{
    // The player's last aimed hit came from the wrong side; the enemy is not
    // checked against it.
    useFrom(kWrongSide, -90.0f);
    ASSERT_EQ(door().state, ContainerState::CLOSED);
    placePlayer(kBeyond, 0.0f);

    door().VuzInteraction();
    EXPECT_EQ(door().state, ContainerState::OPENING);
    EXPECT_FALSE(door().openedByPlayer);
    // A one-way door reports the enemy's own opening.
    EXPECT_EQ(noises().size(), 1u);

    ASSERT_GE(framesUntilState(door(), ContainerState::OPENED), 0);
    frames(19);
    EXPECT_EQ(door().state, ContainerState::OPENED);
    frames(1);
    EXPECT_EQ(door().state, ContainerState::CLOSING);
}

TEST_F(OneDirectionDoorTest, ItStaysOpenWhileABodyIsInThePassageAndClosesWhenTheLastLeaves)
{
    useFrom(kAllowedSide, 90.0f);
    ASSERT_GE(framesUntilState(door(), ContainerState::OPENED), 0);
    // Both in the passage, side by side.
    placePlayer(kPassage - engine::Vector3{0.35f, 0.0f, 0.0f}, 90.0f);
    enemyBody(kPassage + engine::Vector3{0.5f, 0.0f, 0.0f});
    frames(40);
    EXPECT_EQ(door().state, ContainerState::OPENED);
    EXPECT_TRUE(door().bodyDetected);

    // The player walks on; the enemy is still in the passage.
    placePlayer(kBeyond, 90.0f);
    EXPECT_EQ(door().state, ContainerState::OPENED);

    object("VuzBody").transform().setPosition(kBeyond + engine::Vector3{2.0f, 0.8f, 0.0f});
    frames(2);
    EXPECT_EQ(door().state, ContainerState::CLOSING);
    EXPECT_FALSE(door().bodyDetected);
    EXPECT_FALSE(triggerOn());
}

TEST_F(OneDirectionDoorTest, UsedWhileNotClosedItDoesNothing)
{
    door().VuzInteraction();
    ASSERT_GE(framesUntilState(door(), ContainerState::OPENED), 0);
    clearSounds();
    door().Interact();
    door().VuzInteraction();
    EXPECT_EQ(door().state, ContainerState::OPENED);
    EXPECT_THAT(sounds(), IsEmpty());
}

} // namespace
} // namespace doorstest

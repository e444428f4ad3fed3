/*
 * Moves the double doors, drawer and shutter of the level, and others made at run time, and checks
 * state, pose, sound, noise and navigation cut together. The tests on the level's containers use
 * them as the player or the enemy would and step frames until the movement ends. The tests on made
 * containers check what waking alone does with a starting state. Those objects must stay inactive
 * until they are fully set up, because the starting state is applied when they are switched on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/navigation/NavCut.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/doors/Door.h"
#include "game/world/doors/DoubleDoor.h"
#include "game/world/doors/Drawer.h"
#include "game/world/doors/VerticalDoor.h"
#include "tests/game/world/doors/DoorsFixture.h"

namespace doorstest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MovingContainersTest : public DoorsTest {
protected:
    DoubleDoor& left() { return component<DoubleDoor>("DoubleLeftLeaf"); }
    DoubleDoor& right() { return component<DoubleDoor>("DoubleRightLeaf"); }
    // Degrees read back from the local rotation, where a turn of -90 shows as 270.
    float yaw(const std::string& name) { return object(name).transform().localEulerAngles().y; }

    // A container of kind T made at run time, woken with `startingState`.
    template <class T>
    T& make(ContainerState startingState, const std::function<void(T&)>& author = {})
    {
        engine::Ref<engine::Object> made = world().createObject("Made");
        // Inactive while it is put together: the component would otherwise wake on being added,
        // before startingState and the author's values are set. Switching it on at the end wakes
        // it with all of them in place.
        made->setActive(false);
        made->transform().setPosition({0.0f, 5.0f, 20.0f});
        made->addComponent<engine::BoxCollider>();
        made->addComponent<engine::NavCut>();
        engine::Ref<T> kind = made->addComponent<T>();
        kind->startingState = startingState;
        if (author) {
            author(*kind);
        }
        made->setActive(true);
        return *kind;
    }
};

TEST_F(MovingContainersTest, EitherLeafMovesBothLeavesThroughTheSameStates)
{
    EXPECT_EQ(left().partner(), &right());
    EXPECT_EQ(right().partner(), &left());

    right().Interact();
    EXPECT_EQ(left().state, ContainerState::OPENING);
    EXPECT_EQ(right().state, ContainerState::OPENING);
    EXPECT_TRUE(cutOn("DoubleLeftLeaf"));
    EXPECT_TRUE(cutOn("DoubleRightLeaf"));
    // Each leaf plays its own sound and reports its own noise.
    EXPECT_THAT(sounds(), ElementsAre(kOpen, kOpen));
    ASSERT_EQ(noises().size(), 2u);
    // The noise at x -1 comes first although the right leaf was the one used.
    EXPECT_FLOAT_EQ(noises()[0].position.x, -1.0f);
    EXPECT_FLOAT_EQ(noises()[1].position.x, 1.0f);

    ASSERT_GE(framesUntilState(right(), ContainerState::OPENED), 0);
    EXPECT_EQ(left().state, ContainerState::OPENED);
    // The leaves turn a quarter in opposite directions, so each must have taken its own rotation
    // and not its partner's.
    EXPECT_NEAR(yaw("DoubleLeftLeaf"), 270.0f, 0.01f);
    EXPECT_NEAR(yaw("DoubleRightLeaf"), 90.0f, 0.01f);
    EXPECT_FALSE(left().lastInteracted);
    EXPECT_FALSE(right().lastInteracted);

    // The other leaf closes the pair.
    clearSounds();
    left().Interact();
    EXPECT_EQ(right().state, ContainerState::CLOSING);
    EXPECT_THAT(sounds(), ElementsAre(kClose, kClose));
    // The cuts go off as soon as closing begins, not when the leaves are shut.
    EXPECT_FALSE(cutOn("DoubleLeftLeaf"));
    EXPECT_FALSE(cutOn("DoubleRightLeaf"));
    ASSERT_GE(framesUntilState(left(), ContainerState::CLOSED), 0);
    EXPECT_EQ(right().state, ContainerState::CLOSED);
    EXPECT_NEAR(yaw("DoubleLeftLeaf"), 0.0f, 0.01f);
    EXPECT_NEAR(yaw("DoubleRightLeaf"), 0.0f, 0.01f);
}

TEST_F(MovingContainersTest, TheEnemyIsHeardMovingEveryKindButThePlainDoor)
{
    // The shutter starts locked and would refuse to open, so its state is set directly, without a
    // key.
    container("Shutter").state = ContainerState::CLOSED;
    struct Case {
        std::string name;
        std::size_t noises;
    };
    // The expected count is for one use: the plain door reports nothing, the pair reports once for
    // each leaf, and the others report once.
    for (const Case& c : {Case{"Door", 0}, Case{"DoubleLeftLeaf", 2}, Case{"Drawer", 1}, Case{"Shutter", 1},
                          Case{"OneWayDoor", 1}}) {
        // Emptied for each case so that the counts do not add up. No frame is stepped in the loop,
        // so what is counted was made by the call itself.
        clearNoises();
        ContainerBehaviour& box = container(c.name);
        box.VuzInteraction();
        EXPECT_EQ(box.state, ContainerState::OPENING) << c.name;
        EXPECT_EQ(noises().size(), c.noises) << c.name;
    }
}

TEST_F(MovingContainersTest, ADrawerOpensAndClosesAlongItsAxisInItsOwnTimes)
{
    ContainerBehaviour& drawer = container("Drawer");
    EXPECT_EQ(drawer.interactableItemName, InteractableItemName::DRAWER);
    EXPECT_EQ(drawer.localizedName(), "Drawer");
    EXPECT_FALSE(cutOn("Drawer"));

    drawer.Interact();
    EXPECT_TRUE(cutOn("Drawer"));
    // 0.3 s to open: 19 frames of 1/64 s are 0.297 s.
    EXPECT_EQ(framesUntilState(drawer, ContainerState::OPENED), 20);
    // The drawer slides 0.4 along z, from -8 to -7.6; x and y must keep their values.
    const engine::Vector3 opened = object("Drawer").transform().localPosition();
    EXPECT_FLOAT_EQ(opened.z, -7.6f);
    EXPECT_FLOAT_EQ(opened.x, 4.0f);
    EXPECT_FLOAT_EQ(opened.y, 0.5f);

    drawer.Interact();
    EXPECT_FALSE(cutOn("Drawer"));
    // 0.8 s to close: 51 frames are 0.797 s.
    EXPECT_EQ(framesUntilState(drawer, ContainerState::CLOSED), 52);
    EXPECT_FLOAT_EQ(object("Drawer").transform().localPosition().z, -8.0f);
    // Opening and closing start the same file here, so it is listed twice, once for each use.
    EXPECT_THAT(sounds(), ElementsAre("sounds/drawer-open.wav", "sounds/drawer-open.wav"));
}

TEST_F(MovingContainersTest, ALockedShutterShakesAtEveryTryAndHidesItsLampWhileMoving)
{
    VerticalDoor& shutter = component<VerticalDoor>("Shutter");
    const engine::Vector3 closed{-4.0f, 1.0f, -8.0f};
    // A locked shutter has its cut on from the start, though it is shut.
    EXPECT_TRUE(cutOn("Shutter"));

    // The second round shows that the shake can run again after it has ended. The messages are not
    // cleared between rounds, so their number equals the attempt.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        shutter.Interact();
        EXPECT_EQ(shutter.state, ContainerState::CLOSED_WITH_KEY);
        EXPECT_EQ(messages().size(), static_cast<std::size_t>(attempt));
        // 8 frames are 0.125 s, while the shake is still running. The half second after that lets
        // it end, and the shutter must be back at its closed place within the same tolerance.
        frames(8);
        EXPECT_GT(glm::length(object("Shutter").transform().localPosition() - closed), 1e-4f);
        seconds(0.5);
        EXPECT_LT(glm::length(object("Shutter").transform().localPosition() - closed), 1e-4f);
    }

    takeKey();
    // With the key in hand the first use only unlocks, from CLOSED_WITH_KEY to CLOSED. It takes a
    // second use to open.
    shutter.Interact();
    ASSERT_EQ(shutter.state, ContainerState::CLOSED);
    // The key's use still rattles it: back in place before it moves.
    seconds(0.5);

    shutter.Interact();
    // The lamp is still on right after the use and goes off during the next 0.3 s, so both moments
    // are checked.
    EXPECT_TRUE(object("ShutterLamp").activeSelf());
    seconds(0.3);
    EXPECT_FALSE(object("ShutterLamp").activeSelf());
    ASSERT_GE(framesUntilState(shutter, ContainerState::OPENED), 0);
    EXPECT_FLOAT_EQ(object("Shutter").transform().localPosition().y, 2.8f);

    shutter.Interact();
    EXPECT_FALSE(cutOn("Shutter"));
    seconds(0.3);
    EXPECT_TRUE(object("ShutterLamp").activeSelf());
    ASSERT_GE(framesUntilState(shutter, ContainerState::CLOSED), 0);
    EXPECT_FLOAT_EQ(object("Shutter").transform().localPosition().y, 1.0f);
}

TEST_F(MovingContainersTest, StartPosesAndCutsFollowTheStartingState)
{
    struct Case {
        const char* kind;
        ContainerState start;
        bool opened;
        bool cut;
    };
    // The same starting state means different things to different kinds. CLOSED_WITH_KEY switches
    // the cut on for a door and a shutter but not for a drawer; CLOSED_BLOCKED leaves a door shut
    // but starts a drawer and a shutter open.
    const Case cases[] = {
        {"Door", ContainerState::CLOSED, false, false},
        {"Door", ContainerState::CLOSED_WITH_KEY, false, true},
        {"Door", ContainerState::CLOSED_BLOCKED, false, true},
        {"Door", ContainerState::OPENED, true, true},
        {"Drawer", ContainerState::CLOSED, false, false},
        {"Drawer", ContainerState::CLOSED_WITH_KEY, false, false},
        {"Drawer", ContainerState::CLOSED_BLOCKED, true, true},
        {"VerticalDoor", ContainerState::CLOSED, false, false},
        {"VerticalDoor", ContainerState::CLOSED_WITH_KEY, false, true},
        {"VerticalDoor", ContainerState::CLOSED_BLOCKED, true, true},
    };
    for (const Case& c : cases) {
        const std::string kind = c.kind;
        bool opened = false;
        ContainerBehaviour* made = nullptr;
        if (kind == "Door") {
            Door& door = make<Door>(c.start, [](Door& d) { d.rotationOpened = {0.0f, 90.0f, 0.0f}; });
            // Each kind is judged against the middle of its travel: 45 of 90 degrees here, 0.25 of
            // 0.5 for the drawer and 1 of 2 for the shutter.
            opened = door.transform().localEulerAngles().y > 45.0f;
            made = &door;
        } else if (kind == "Drawer") {
            Drawer& drawer = make<Drawer>(c.start, [](Drawer& d) {
                d.axisType = AxisType::RIGHT;
                d.closedPosition = 0.0f;
                d.openedPosition = 0.5f;
            });
            opened = drawer.transform().localPosition().x > 0.25f;
            // The axis RIGHT changes x alone, so both positions take y 5 and z 20 from where make
            // put the object.
            EXPECT_FLOAT_EQ(drawer.openedPositionV3.y, 5.0f);
            EXPECT_FLOAT_EQ(drawer.closedPositionV3.z, 20.0f);
            made = &drawer;
        } else {
            VerticalDoor& shutter = make<VerticalDoor>(c.start, [](VerticalDoor& v) {
                v.positionClosed = {0.0f, 0.0f, 0.0f};
                v.positionOpened = {0.0f, 2.0f, 0.0f};
            });
            // The object was placed at y 5, so a closed result also shows that waking moved it to
            // positionClosed.
            opened = shutter.transform().localPosition().y > 1.0f;
            made = &shutter;
        }
        const std::string label = kind + " " + engine::enumName(c.start);
        EXPECT_EQ(made->state, c.start) << label;
        EXPECT_EQ(opened, c.opened) << label;
        EXPECT_EQ(made->getComponent<engine::NavCut>()->enabled(), c.cut) << label;
        // The next case builds its object at the same place, so this one is removed and a frame
        // stepped first.
        world().destroy(made->object());
        frames(1);
    }
}

TEST_F(MovingContainersTest, ABlockedDoubleDoorStartsOpen)
{
    engine::Ref<engine::Object> first = world().createObject("LeafA");
    engine::Ref<engine::Object> second = world().createObject("LeafB");
    // Both leaves stay inactive until both are complete, since each refers to the other through
    // door1 and door2.
    first->setActive(false);
    second->setActive(false);
    std::vector<DoubleDoor*> leaves;
    for (engine::Object* leaf : {first.get(), second.get()}) {
        leaf->addComponent<engine::BoxCollider>();
        leaf->addComponent<engine::NavCut>();
        engine::Ref<DoubleDoor> door = leaf->addComponent<DoubleDoor>();
        door->startingState = ContainerState::CLOSED_BLOCKED;
        // Both leaves get the same references and rotations, so each has to find out which of the
        // two it is. The first must then turn by rotationOpenedDoor1 and the second by
        // rotationOpenedDoor2.
        door->door1 = first;
        door->door2 = second;
        door->rotationOpenedDoor1 = {0.0f, -90.0f, 0.0f};
        door->rotationOpenedDoor2 = {0.0f, 90.0f, 0.0f};
        leaves.push_back(door.get());
    }
    first->setActive(true);
    second->setActive(true);
    EXPECT_EQ(leaves[0]->partner(), leaves[1]);
    EXPECT_NEAR(first->transform().localEulerAngles().y, 270.0f, 0.01f);
    EXPECT_NEAR(second->transform().localEulerAngles().y, 90.0f, 0.01f);
    EXPECT_TRUE(first->getComponent<engine::NavCut>()->enabled());
    // The pose is open and the cut is on, yet the state stays CLOSED_BLOCKED and does not become
    // OPENED.
    EXPECT_EQ(leaves[1]->state, ContainerState::CLOSED_BLOCKED);
}

} // namespace
} // namespace doorstest

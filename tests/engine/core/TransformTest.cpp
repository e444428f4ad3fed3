/*
 * Checks rotation conventions on bare math values first, then position, order and parentage on
 * objects created in a test world. Vectors are compared component by component within a tolerance,
 * since rotations go through rounded trigonometry. The hierarchy tests read results back through
 * positions, paths and child order. Refused moves are recognised by the error they log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Math.h"
#include "tests/engine/core/CoreFixture.h"

namespace enginetest {
namespace {

using engine::Vector3;

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathTest, EulerAnglesRoundTripInZeroTo360)
{
    // Angles come back in the range from 0 up to but not including 360: -90 returns as 270, -45 as
    // 315 and 360 as 0.
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {{0, 0, 0}, {0, 0, 0}},       {{30, 0, 0}, {30, 0, 0}},       {{0, -90, 0}, {0, 270, 0}},
        {{10, 20, 30}, {10, 20, 30}}, {{-45, 180, 5}, {315, 180, 5}}, {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& [given, expected] : cases) {
        // Going to a rotation and back loses precision, so the tolerance is wider than the
        // default.
        expectNear(engine::math::toEuler(engine::math::fromEuler(given)), expected, 1e-2f);
    }
}

TEST(MathTest, PositivePitchLooksDownAndPositiveYawTurnsRight)
{
    // A pitch of 30 tips the forward vector down to a y of about -0.5.
    const Vector3 pitched = engine::math::fromEuler({30, 0, 0}) * engine::math::forward;
    EXPECT_LT(pitched.y, 0.0f);
    const Vector3 turned = engine::math::fromEuler({0, 90, 0}) * engine::math::forward;
    expectNear(turned, {1, 0, 0});
    expectNear(engine::math::lookRotation({0, 0, -1}) * engine::math::forward, {0, 0, -1});
}

class TransformTest : public CoreTest {};

TEST_F(TransformTest, ParentingKeepsTheWorldPoseOrTheLocalOne)
{
    start(0);
    engine::Ref<engine::Object> parent = world().createObject("Parent");
    engine::Ref<engine::Object> child = world().createObject("Child");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    child->transform().setPosition({10, 0, 5});

    // With true the world pose is kept and the local one recomputed. The child sits 5 along world
    // z from the parent, and the parent's yaw of 90 points its own x axis along world -z, so the
    // local position is (-5, 0, 0).
    child->setParent(parent.get(), true);
    expectNear(child->transform().position(), {10, 0, 5});
    expectNear(child->transform().localPosition(), {-5, 0, 0});

    engine::Ref<engine::Object> other = world().createObject("Other");
    other->transform().setLocalPosition({0, 0, 1});
    // With false the local position is kept and the world one follows: the parent's z axis points
    // along world x, so 10 + 1 gives 11.
    other->setParent(parent.get(), false);
    expectNear(other->transform().position(), {11, 0, 0});
    EXPECT_EQ(other->path(), "Parent/Other");
    EXPECT_EQ(parent->findChild("Other"), other);
}

TEST_F(TransformTest, AChildMovesToASiblingPlaceAndPastTheLastItGoesLast)
{
    start(0);
    engine::Ref<engine::Object> parent = world().createObject("Parent");
    std::vector<engine::Ref<engine::Object>> children;
    for (const char* name : {"A", "B", "C", "D"}) {
        children.push_back(world().createObject(name));
        children.back()->setParent(parent.get(), false);
    }
    // Reads the children afresh at each call, so it shows the order after the latest move.
    const auto order = [&parent] {
        std::string names;
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            names += parent->child(i).name();
        }
        return names;
    };
    // The cases build on each other, so their order matters. The index is the place the child ends
    // up in: C moved to 2 in CABD gives ABCD, and D moved to 1 in CDAB changes nothing.
    const struct {
        const char* child;
        std::size_t index;
        const char* order;
    } cases[]{{"C", 0, "CABD"}, {"C", 2, "ABCD"}, {"A", 3, "BCDA"}, {"B", 99, "CDAB"}, {"D", 1, "CDAB"}};
    for (const auto& c : cases) {
        engine::Ref<engine::Object> moved = parent->findChild(c.child);
        moved->setSiblingIndex(c.index);
        EXPECT_EQ(order(), c.order) << c.child << " to " << c.index;
        // With four children the last place is 3, so an index of 99 reads back as 3.
        EXPECT_EQ(moved->siblingIndex(), std::min<std::size_t>(c.index, 3));
    }
}

TEST_F(TransformTest, ParentingAnObjectToItselfOrIntoItsOwnSubtreeIsRefusedByName)
{
    start(0);
    engine::Ref<engine::Object> top = world().createObject("Top");
    engine::Ref<engine::Object> middle = world().createObject("Middle");
    engine::Ref<engine::Object> bottom = world().createObject("Bottom");
    middle->setParent(top.get(), false);
    bottom->setParent(middle.get(), false);

    struct Case {
        engine::Ref<engine::Object> child;
        engine::Ref<engine::Object> parent;
        std::string error;
    };
    // The messages give full paths, so a nested object can be told apart from another of the same
    // name.
    const std::vector<Case> cases = {
        {top, top, "cannot make 'Top' its own parent"},
        {top, bottom, "cannot move 'Top' under 'Top/Middle/Bottom', which lies inside it"},
        {middle, bottom, "cannot move 'Top/Middle' under 'Top/Middle/Bottom', which lies inside it"},
    };
    for (const Case& refused : cases) {
        // A fresh capture for each case keeps an earlier refusal from satisfying a later check.
        engine::LogCapture log;
        refused.child->setParent(refused.parent.get(), true);
        EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, refused.error)) << refused.error;
    }
    // The three refused moves must leave the hierarchy as it was built.
    EXPECT_EQ(bottom->path(), "Top/Middle/Bottom");
    EXPECT_EQ(top->path(), "Top");
}

} // namespace
} // namespace enginetest

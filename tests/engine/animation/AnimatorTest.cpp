/*
 * Tests the Animator by stepping a runtime frame by frame. The fixture puts a Feet and an Animator
 * on one object and loads the walker controller; Feet notes the events it receives, and the tests
 * compare those notes and the current state after a number of frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "tests/support/RuntimeTest.h"

namespace animatortest {

// Receives the animation events of its object.
class Feet : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Feet>& type)
    {
        type.method("Step", &Feet::Step).method("AttackEnded", &Feet::AttackEnded);
    }
    void Step(int foot) { heard.push_back("step " + std::to_string(foot)); }
    void AttackEnded() { heard.push_back("attack ended"); }
    // What was called, in order of arrival, as texts such as "step 1".
    std::vector<std::string> heard;
};

void RegisterAnimatorTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<Feet>(components, "Feet");
}

namespace {

class AnimatorTest : public enginetest::RuntimeTest {
protected:
    AnimatorTest() : RuntimeTest("animation")
    {
        engine::Ref<engine::Object> body = world().createObject("Body");
        // Feet has to sit on the same object as the Animator to hear its events.
        feet_ = body->addComponent<Feet>();
        animator_ = body->addComponent<engine::Animator>();
        animator_->setController(engine::AnimatorController::load(contentFolder() / "animators/walker.json"));
    }

    engine::Ref<Feet> feet_;
    engine::Ref<engine::Animator> animator_;
};

TEST_F(AnimatorTest, APlayTakesEffectAtTheNextUpdateAndQueriesAnswerForTheOldStateUntilThen)
{
    animator_->play("attack");
    EXPECT_EQ(animator_->currentStateName(), "idle");
    EXPECT_DOUBLE_EQ(animator_->currentStateLength(), 1.0);
    // The request is carried out by the update within this frame, not by play itself.
    frames(1);
    EXPECT_EQ(animator_->currentStateName(), "attack");
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndStandStillAtScaleZero)
{
    // Idle lasts 1.0 s and two passes take 8 frames, so a frame is 0.25 s. One step event per pass
    // gives two entries.
    frames(8); // two passes of idle
    EXPECT_EQ(feet_->heard, (std::vector<std::string>{"step 1", "step 1"}));
    runtime().time().setTimeScale(0.0);
    frames(8);
    EXPECT_EQ(feet_->heard.size(), 2u);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreTaken)
{
    animator_->setBool("animation", true);
    // One frame takes the transition but does not finish it: the new state is already the current
    // one while the blend still runs.
    frames(1);
    EXPECT_EQ(animator_->currentStateName(), "walk");
    EXPECT_TRUE(animator_->isInTransition());
    frames(1);
    EXPECT_FALSE(animator_->isInTransition());

    animator_->setTrigger("hit");
    frames(1);
    EXPECT_EQ(animator_->currentStateName(), "attack");
    // Had the trigger stayed set, idle could lead straight back to attack; ending in idle shows
    // that it was used up.
    frames(4);
    EXPECT_EQ(feet_->heard.back(), "attack ended");
    EXPECT_EQ(animator_->currentStateName(), "idle") << "after its exit time, and the trigger was taken";
}

TEST_F(AnimatorTest, UnknownStatesAndParametersWarnAndChangeNothing)
{
    engine::LogCapture log;
    animator_->play("fly");
    // The test above drives this parameter as a bool, so setting it as a float is refused. With
    // the unknown state that makes the two warnings.
    animator_->setFloat("animation", 1.0f);
    frames(1);
    EXPECT_EQ(animator_->currentStateName(), "idle");
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
}

} // namespace
} // namespace animatortest

// The enemy's authored animator: the states his body asks for, the events
// his footsteps, his attack and his tomb visit hang on, and the catch hold
// that ends when the attack animation reaches its event.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "tests/game/world/enemy/EnemyFixture.h"

namespace enemytest {
namespace {

// The game's own animator file, not a fixture, so a change to the authored states or events shows
// up in these tests. The path is joined from adjacent literals, so the macro has to expand to a
// string literal.
const char* const kVuzAnimator = GAME_CONTENT_DIR "/animators/vuz.json";

// Keeps the order and the repeats, one entry for each event, so that the result can be compared
// with a whole list.
std::vector<std::string> methodsOf(const engine::AnimatorState& state)
{
    std::vector<std::string> methods;
    for (const engine::AnimationEvent& event : state.events) {
        methods.push_back(event.method);
    }
    return methods;
}

// The time of the first event with that method, or -1 when there is none. The checks on the result
// rely on this: a missing event fails both a comparison with 0 and one with an earlier event.
double timeOf(const engine::AnimatorState& state, const std::string& method)
{
    const auto found =
        std::find_if(state.events.begin(), state.events.end(),
                     [&](const engine::AnimationEvent& event) { return event.method == method; });
    return found == state.events.end() ? -1.0 : found->time;
}

TEST(VuzAnimatorTest, EveryStateHisBodyAsksForIsAuthoredWithItsEvents)
{
    const auto controller = engine::AnimatorController::load(kVuzAnimator);
    for (const char* name :
         {"idle_normal", "idle_crouch", "run", "walk_slow", "walk_fast", "walk_crouch", "attack",
          "attack_crouch", "open_single_door", "open_doubledoor", "idle_look", "start_sleep", "end_sleep",
          "start_hit", "end_hit", "stairs_up", "stairs_down", "use_tomb"}) {
        // A missing state does not stop the loop, so one run names every state that is absent.
        EXPECT_TRUE(controller->state(name)) << name;
    }
    // He walks on his own feet: every gait plays his footsteps.
    for (const char* gait : {"run", "walk_slow", "walk_fast", "walk_crouch", "stairs_up", "stairs_down"}) {
        const engine::AnimatorState* state = controller->state(gait);
        ASSERT_TRUE(state) << gait;
        // Needed beside the next check: with no events both lists would be empty and compare
        // equal.
        EXPECT_FALSE(state->events.empty()) << gait;
        // The expected list repeats the one method as often as there are events, so a gait with
        // two events must give PlayStepSound twice. An event of another name in a gait fails here.
        EXPECT_EQ(methodsOf(*state), std::vector<std::string>(state->events.size(), "PlayStepSound")) << gait;
    }
    // Both attacks play once: the freeze first, then the end of the hold,
    // inside the clip.
    for (const char* attack : {"attack", "attack_crouch"}) {
        const engine::AnimatorState* state = controller->state(attack);
        ASSERT_TRUE(state) << attack;
        EXPECT_FALSE(state->loop) << attack;
        const double freeze = timeOf(*state, "StartFreezeParticles");
        const double end = timeOf(*state, "FinishedFreezingPlayer");
        // At least 0 rejects the -1 of a missing event but allows a freeze at the very start.
        // Together the three checks demand 0 <= freeze < end < length.
        EXPECT_GE(freeze, 0.0) << attack;
        EXPECT_GT(end, freeze) << attack;
        EXPECT_LT(end, state->length) << attack;
    }
    // The tomb visit places the matches and lights one inside its nine seconds.
    const engine::AnimatorState* tomb = controller->state("use_tomb");
    ASSERT_TRUE(tomb);
    EXPECT_GT(timeOf(*tomb, "ColocarCerillas"), 0.0);
    EXPECT_GT(timeOf(*tomb, "SonidoEncenderCerilla"), 0.0);
    EXPECT_LE(tomb->length, 9.0);
}

// The enemy of the plain fixture with the authored animator added, so that animations really play
// and their events reach him.
class AnimatedVuzTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        engine::Ref<engine::Animator> animator = vuz().object().addComponent<engine::Animator>();
        animator->setController(engine::AnimatorController::load(kVuzAnimator));
        // The animator is built and assigned before he is started, so he has it from his first
        // frame.
        vuz().anim = animator;
        startVuz();
    }
};

TEST_F(AnimatedVuzTest, EachAnimationPlaysTheStateOfItsPosturesTable)
{
    struct Case {
        StandUpState posture;
        VuzAnimation animation;
        const char* state; // the animator's state afterwards
    };
    // Standing, each animation has a state of its own. Crouched, running and both walks share
    // walk_crouch, while opening, looking and being hit fall back to idle_crouch.
    const Case cases[] = {
        {StandUpState::STANDUP, VuzAnimation::IDLE, "idle_normal"},
        {StandUpState::STANDUP, VuzAnimation::RUN, "run"},
        {StandUpState::STANDUP, VuzAnimation::WALK, "walk_slow"},
        {StandUpState::STANDUP, VuzAnimation::WALK_FAST, "walk_fast"},
        {StandUpState::STANDUP, VuzAnimation::OPENING, "open_single_door"},
        {StandUpState::STANDUP, VuzAnimation::LOOKING, "idle_look"},
        {StandUpState::STANDUP, VuzAnimation::SLEEP, "start_sleep"},
        {StandUpState::STANDUP, VuzAnimation::HIT, "start_hit"},
        {StandUpState::STANDUP, VuzAnimation::STAIRS_UP, "stairs_up"},
        {StandUpState::STANDUP, VuzAnimation::STAIRS_DOWN, "stairs_down"},
        {StandUpState::STANDUP, VuzAnimation::TOMB, "use_tomb"},
        {StandUpState::CROUCH, VuzAnimation::IDLE, "idle_crouch"},
        {StandUpState::CROUCH, VuzAnimation::RUN, "walk_crouch"},
        {StandUpState::CROUCH, VuzAnimation::WALK, "walk_crouch"},
        {StandUpState::CROUCH, VuzAnimation::WALK_FAST, "walk_crouch"},
        {StandUpState::CROUCH, VuzAnimation::OPENING, "idle_crouch"},
        {StandUpState::CROUCH, VuzAnimation::LOOKING, "idle_crouch"},
        {StandUpState::CROUCH, VuzAnimation::SLEEP, "start_sleep"},
        {StandUpState::CROUCH, VuzAnimation::HIT, "idle_crouch"},
        // Crouched, these leave the animator where it was.
        {StandUpState::CROUCH, VuzAnimation::STAIRS_UP, "walk_fast"},
        {StandUpState::CROUCH, VuzAnimation::TOMB, "walk_fast"},
    };
    // Stops his routines and delayed calls, so that nothing but the loop below chooses an
    // animation.
    vuz().stopAllRoutines();
    vuz().cancelInvoke();
    for (const Case& each : cases) {
        // A known state to start from: the rows that expect the animator to be left alone must
        // still find walk_fast afterwards.
        vuz().anim->play("walk_fast");
        seconds(0.05);
        // Every row begins with no animation set, so its result does not depend on the row before.
        vuz().animState = VuzAnimation::NONE;
        vuz().standupState = each.posture;
        // Holds the posture the row has set.
        vuz().canChangeStandupState = false;
        vuz().SetAnimation(each.animation);
        seconds(0.05);
        EXPECT_EQ(vuz().anim->currentStateName(), each.state)
            << static_cast<int>(each.animation) << (each.posture == StandUpState::CROUCH ? " crouched" : "");
    }
}

TEST_F(AnimatedVuzTest, TheHoldLastsUntilTheAttackAnimationsEventAndThenTheCatchIsReported)
{
    const auto controller = engine::AnimatorController::load(kVuzAnimator);
    // Read from the file, so the test follows when the event is moved. With an event at 1.5 s, the
    // hold would be checked at 1.3 s and again at 1.7 s.
    const double holdEnds = timeOf(*controller->state("attack"), "FinishedFreezingPlayer");
    vuz().AttackPlayer();
    EXPECT_EQ(vuz().animState, VuzAnimation::ATTACK);
    seconds(holdEnds - 0.2);
    EXPECT_TRUE(vuz().anim->isInState("attack"));
    EXPECT_TRUE(vuz().freezingPlayer);
    seconds(0.4);
    EXPECT_FALSE(vuz().freezingPlayer);
    // No level controller here: the catch is reported as going nowhere.
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no gameplay controller to report the catch to"));
    // He stays in the attack until the next scene resets him.
    seconds(3.0);
    EXPECT_EQ(vuz().state, VuzState::ATTACK);
    EXPECT_EQ(vuz().animState, VuzAnimation::ATTACK);
}

TEST_F(AnimatedVuzTest, CrouchedHeAttacksWithTheCrouchedClipAndTheHoldEndsAlike)
{
    // Posture is set by hand and then held, so the attack has to choose the crouched clip.
    vuz().standupState = StandUpState::CROUCH;
    vuz().canChangeStandupState = false;
    vuz().AttackPlayer();
    seconds(0.1);
    EXPECT_TRUE(vuz().anim->isInState("attack_crouch"));
    // The end is not timed here: the event of the crouched clip has to come within 3.1 s of the
    // attack.
    seconds(3.0);
    EXPECT_FALSE(vuz().freezingPlayer);
}

} // namespace
} // namespace enemytest

/*
 * Checks two ways of waiting for a tween, a component's routine and a free task, against
 * completion, kill, cancellation and the end of the run. Tween callbacks and resumed coroutines
 * write to one journal, so its order shows who ran first. A task resumes inside the call that ends
 * its tween, while a routine resumes at its check in the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tasks/CancellationSource.h"
#include "engine/tween/TweenAwait.h"
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::Tween;
using Lines = std::vector<std::string>;

class TweenWaiter : public engine::Component {
public:
    engine::Routine WaitFor(Tween tween, Lines* journal, std::string name)
    {
        co_await engine::wait::tween(tween);
        journal->push_back(name + " resumed");
    }
};

// Tween and token are taken by value, so the suspended coroutine holds its own copies. The journal
// is only pointed at and must outlive the wait.
engine::Task<void> awaitTween(Tween tween, engine::CancellationToken token, Lines* journal)
{
    co_await engine::untilEnded(tween, token);
    journal->push_back("task resumed");
}

TEST_F(TweenTest, ATaskAwaitingATweenEndsWhenTheRunEndsFirst)
{
    Tween endless = tweens().value(0, 1, 100.0, [](float) {});
    engine::Task<void> waiting = awaitTween(endless, {}, &journal_);
    frames(1);
    endRun(); // the sanitizer run reports the frame if it is left behind
    EXPECT_TRUE(waiting.done());
}

TEST_F(TweenTest, ARoutineWaitsUntilItsTweenCompletesOrIsKilled)
{
    engine::Ref<TweenWaiter> waiter = object("Box").addComponent<TweenWaiter>();
    Tween completing = tweens().value(0, 1, 0.5, [](float) {}).onComplete(note("complete"));
    Tween killed = tweens().value(0, 1, 5.0, [](float) {}).onKill(note("kill"));
    waiter->startRoutine(waiter->WaitFor(completing, &journal_, "first"));
    waiter->startRoutine(waiter->WaitFor(killed, &journal_, "second"));
    // The first tween completes in the second frame, at 0.5 s, but its routine has not been
    // checked again by then, so only the callback's line is there.
    frames(2);
    EXPECT_EQ(journal_, (Lines{"complete"}));
    killed.kill();
    frames(1);
    EXPECT_EQ(journal_, (Lines{"complete", "kill", "first resumed", "second resumed"}))
        << "both resume at the routine check after the end";
}

TEST_F(TweenTest, ATaskEndsWithItsTweenAndItsTokenKillsTheTweenInPlace)
{
    engine::Transform& box = transformOf("Box");
    Tween move = tweens().move(box, {4, 0, 0}, 0.5).onComplete(note("complete")).onKill(note("kill"));
    engine::Task<void> waiting = awaitTween(move, {}, &journal_);
    frames(2);
    EXPECT_EQ(journal_, (Lines{"complete", "kill", "task resumed"}))
        << "resumed inside the completing advance";
    EXPECT_TRUE(waiting.succeeded());

    journal_.clear();
    engine::CancellationSource source;
    Tween stopped = tweens().move(box, {0, 0, 0}, 1.0).setEase(Ease::Linear).onKill(note("kill"));
    engine::Task<void> cancelled = awaitTween(stopped, source.token(), &journal_);
    frames(1);
    // After 0.25 s of 1 s the box has gone from 4 to 3. The cancel kills the tween and resumes the
    // task before it returns, with no frame between.
    source.cancel();
    EXPECT_EQ(journal_, (Lines{"kill", "task resumed"}));
    EXPECT_TRUE(cancelled.succeeded()) << "a cancel ends the wait normally";
    frames(2);
    EXPECT_EQ(box.position().x, 3) << "killed where it stood, not jumped to its end";

    // A token cancelled beforehand ends the wait at once and leaves the tween alone.
    journal_.clear();
    // Lasts exactly one frame, so the single step below is enough to show it completing
    // undisturbed.
    Tween untouched = tweens().move(box, {0, 0, 0}, 0.25).onComplete(note("complete"));
    engine::Task<void> atOnce = awaitTween(untouched, source.token(), &journal_);
    EXPECT_EQ(journal_, (Lines{"task resumed"}));
    EXPECT_TRUE(untouched.isActive());
    frames(1);
    EXPECT_EQ(journal_, (Lines{"task resumed", "complete"}));
}

} // namespace
} // namespace tweentest

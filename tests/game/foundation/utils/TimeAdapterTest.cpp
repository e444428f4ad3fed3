/*
 * Checks that waits end on the frame they should, by stepping the runtime with fixed deltas and
 * comparing its clocks. TimeAdapterTest runs most cases over both ITimeAdapter forms, whose delays
 * follow game time. TaskDelayTest builds on that fixture for the sliced call, which follows real
 * time and notes the moment of its callback. The tests do not sleep: they step frames, so a task's
 * state can be checked between steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Worker.h"
#include "game/foundation/utils/time/BasicTimeAdapter.h"
#include "game/foundation/utils/time/TaskDelay.h"
#include "game/foundation/utils/time/TimeAdapter.h"
#include "game/foundation/utils/time/WaitForTaskSeconds.h"
#include "tests/game/foundation/utils/UtilsFixture.h"

namespace utilstest {
namespace {

using namespace std::chrono_literals;

class TimeAdapterTest : public UtilsTest {
protected:
    void SetUp() override
    {
        UtilsTest::SetUp();
        start();
    }

    // Both forms must wait alike: the plain class and the component.
    std::vector<std::pair<std::string, ITimeAdapter*>> adapters()
    {
        // Created on demand, because it needs the running world; later calls hand out the same
        // component. The pointers in the list own nothing.
        if (!component_) {
            component_ = world().createObject("TimeAdapter")->addComponent<TimeAdapter>();
        }
        return {{"BasicTimeAdapter", &basic_}, {"TimeAdapter", component_.get()}};
    }

    double gameTime() { return runtime().time().time(); }
    double realTime() { return runtime().time().unscaledTime(); }

    // Steps frames until the task ends; the game time of that frame.
    template <class T>
    double endTime(const engine::Task<T>& task, double delta = 0.25)
    {
        framesUntil([&] { return task.done(); }, 400, delta);
        // Running out of the 400 frames fails here, so a stuck task is not mistaken for a late
        // one.
        EXPECT_TRUE(task.done());
        return gameTime();
    }

    BasicTimeAdapter basic_;
    engine::Ref<TimeAdapter> component_;
};

// Two frames give 0.5 s, the seven paused frames add 1.75 s of real time but no game time, and two
// more frames reach 1.0 s. The real clock therefore shows 2.75 s at the end.
TEST_F(TimeAdapterTest, ADelayCountsGameTimeOnlySoAPauseDoesNotCount)
{
    for (auto [name, adapter] : adapters()) {
        const double startGame = gameTime();
        const double startReal = realTime();
        engine::Task<void> waiting = adapter->Delay(1000);
        frames(2);
        runtime().time().setTimeScale(0.0);
        frames(7);
        EXPECT_FALSE(waiting.done()) << name;
        runtime().time().setTimeScale(1.0);
        EXPECT_DOUBLE_EQ(endTime(waiting) - startGame, 1.0) << name;
        EXPECT_TRUE(waiting.succeeded()) << name;
        EXPECT_DOUBLE_EQ(realTime() - startReal, 1.0 + 7 * 0.25) << name;
    }
}

TEST_F(TimeAdapterTest, TheSpanFormsWaitTheSpansSeconds)
{
    for (auto [name, adapter] : adapters()) {
        const double startGame = gameTime();
        engine::Task<void> waiting = adapter->Delay(std::chrono::duration<double>(1.5));
        EXPECT_DOUBLE_EQ(endTime(waiting) - startGame, 1.5) << name;

        // The finer step of 0.125 s reaches 0.75 s in six frames. Both steps are exact in binary,
        // so no rounding builds up in the clock differences.
        const double again = gameTime();
        engine::Task<void> inMilliseconds = adapter->Delay(750ms, engine::CancellationToken{});
        EXPECT_DOUBLE_EQ(endTime(inMilliseconds, 0.125) - again, 0.75) << name;
    }
}

// The millisecond form ends cancelled and its result throws, while the span form ends as
// succeeded, so a caller of the latter has to look at the token to learn of the cancel.
TEST_F(TimeAdapterTest, ACancelledDelayEndsOnTheNextFrameCancelledOrNormallyByItsForm)
{
    for (auto [name, adapter] : adapters()) {
        engine::CancellationSource byMilliseconds;
        engine::CancellationSource bySpan;
        engine::Task<void> throwing = adapter->Delay(10000, byMilliseconds.token());
        engine::Task<void> quiet = adapter->Delay(std::chrono::duration<double>(10.0), bySpan.token());
        frames(2);
        byMilliseconds.cancel();
        bySpan.cancel();
        // Seen at the next check, never inside cancel().
        EXPECT_FALSE(throwing.done()) << name;
        EXPECT_FALSE(quiet.done()) << name;
        frames(1);
        EXPECT_TRUE(throwing.cancelled()) << name;
        EXPECT_THROW(throwing.result(), engine::OperationCancelled) << name;
        EXPECT_TRUE(quiet.succeeded()) << name;
    }
}

// A delay that is already over still returns an unfinished task, so the caller goes on before it
// ends.
TEST_F(TimeAdapterTest, ZeroAndNegativeDelaysEndAtTheFirstCheckNeverInsideTheCall)
{
    for (auto [name, adapter] : adapters()) {
        for (const int milliseconds : {0, -250}) {
            engine::Task<void> waiting = adapter->Delay(milliseconds);
            EXPECT_FALSE(waiting.done()) << name << " " << milliseconds;
            frames(1);
            EXPECT_TRUE(waiting.succeeded()) << name << " " << milliseconds;
        }
    }
}

TEST_F(TimeAdapterTest, YieldEndsAtTheEndOfTheFrame)
{
    for (auto [name, adapter] : adapters()) {
        engine::Task<void> yielded = adapter->Yield();
        EXPECT_FALSE(yielded.done()) << name;
        frames(1);
        EXPECT_TRUE(yielded.succeeded()) << name;
    }
}

TEST_F(TimeAdapterTest, TheWaitInstructionKeepsWaitingByGameTimeAndItsToken)
{
    frames(4);
    engine::CancellationSource source;
    const WaitForTaskSeconds wait(0.5f, source.token());
    // Four frames of 0.25 s put the game clock at 1.0 s, which the instruction takes as its start.
    // With 0.5 s to wait it still holds at 1.25 s and lets go at 1.5 s.
    EXPECT_FLOAT_EQ(wait.startTime, 1.0f);
    EXPECT_TRUE(wait.keepWaiting());
    frames(1);
    EXPECT_TRUE(wait.keepWaiting());
    frames(1);
    EXPECT_FALSE(wait.keepWaiting());

    const WaitForTaskSeconds cancelled(100.0f, source.token());
    EXPECT_TRUE(cancelled.keepWaiting());
    // Unlike a delay task, the instruction reads its token on each query, so the cancel shows
    // without stepping a frame.
    source.cancel();
    EXPECT_FALSE(cancelled.keepWaiting());
}

TEST_F(TimeAdapterTest, DelaysAreRefusedOffTheMainThread)
{
    EXPECT_THROW(engine::runOnWorkerBlocking([this] { return basic_.Delay(10); }), std::logic_error);
}

class TaskDelayTest : public TimeAdapterTest {
protected:
    std::function<void()> noteCall()
    {
        // The clock is read when the callback runs, not when it is made. It holds the fixture by
        // pointer, so it must not run after the test.
        return [this] { calledAt_.push_back(realTime()); };
    }
    std::vector<double> calledAt_;
};

// With the scale at zero game time stands still, yet the two slices of 5 s pass and the callback
// comes once, at 10 s.
TEST_F(TaskDelayTest, SlicesCountRealTimeSoAPauseDoesNotStopThem)
{
    runtime().time().setTimeScale(0.0);
    const double startReal = realTime();
    engine::Task<void> waiting = TaskDelay::DelayCall(noteCall(), 10000, {}, 2);
    framesUntil([&] { return waiting.done(); });
    EXPECT_TRUE(waiting.succeeded());
    ASSERT_EQ(calledAt_.size(), 1u);
    EXPECT_DOUBLE_EQ(calledAt_[0] - startReal, 10.0);
}

// Each slice starts counting where the last one was seen to end, so the rounding up to a frame
// adds up. A single wait of 1000 ms would end at 1.0 s with this step.
TEST_F(TaskDelayTest, EachSliceEndsAtItsOwnCheck)
{
    // 1000 ms in 3 slices of 333 ms, each checked once per frame of 0.125 s:
    // they end at 0.375, 0.75 and 1.125.
    const double startReal = realTime();
    engine::Task<void> waiting = TaskDelay::DelayCall(noteCall(), 1000, {}, 3);
    framesUntil([&] { return waiting.done(); }, 400, 0.125);
    ASSERT_EQ(calledAt_.size(), 1u);
    EXPECT_DOUBLE_EQ(calledAt_[0] - startReal, 1.125);
}

TEST_F(TaskDelayTest, NoSlicesCallsAtOnceUnlessCancelled)
{
    engine::Task<void> atOnce = TaskDelay::DelayCall(noteCall(), 10000, {}, 0);
    EXPECT_TRUE(atOnce.succeeded());
    EXPECT_EQ(calledAt_.size(), 1u);

    engine::CancellationSource cancelled;
    cancelled.cancel();
    // A token cancelled beforehand suppresses the callback, but the task still succeeds, so
    // success alone does not prove that the call was made.
    engine::Task<void> skipped = TaskDelay::DelayCall(noteCall(), 10000, cancelled.token(), 0);
    EXPECT_TRUE(skipped.succeeded());
    EXPECT_EQ(calledAt_.size(), 1u);

    engine::Task<void> empty = TaskDelay::DelayCall({}, 0, {}, 0);
    EXPECT_TRUE(empty.succeeded());
}

TEST_F(TaskDelayTest, ACancelDuringASliceEndsCancelledWithoutTheCall)
{
    engine::CancellationSource source;
    engine::Task<void> waiting = TaskDelay::DelayCall(noteCall(), 10000, source.token(), 2);
    frames(28); // 7 s: into the second slice
    EXPECT_FALSE(waiting.done());
    source.cancel();
    frames(1);
    EXPECT_TRUE(waiting.cancelled());
    // Twenty more frames carry the clock past 12 s, beyond the 10 s at which the callback was due,
    // to show that it does not come late.
    frames(20);
    EXPECT_TRUE(calledAt_.empty());
}

} // namespace
} // namespace utilstest

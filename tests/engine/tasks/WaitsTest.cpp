/*
 * Checks the waits that depend on the frame loop: delays, next frame, end of frame, predicates,
 * custom polls and posted work. The fixture steps a virtual clock, so each test can name the exact
 * frame in which a wait must end. A rule shared by most cases is that a wait never ends inside the
 * call that makes or cancels it, only at a later check by the scheduler. The last two tests manage
 * the scheduler themselves to show that frame waits need a current one and that a thread has room
 * for one.
 */
#include "TaskFixture.h"

#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace {

using Trace = std::vector<std::string>;

// Awaits `wait` and notes the frame it resumed in and how.
Task<void> noteEnd(Task<void> wait, const Time& time, std::string& outcome, std::int64_t& frame)
{
    // Catching the cancel lets this task succeed in both cases, and the frame is noted either way.
    // The references must stay valid until the wait has ended.
    try {
        co_await wait;
        outcome = "completed";
    } catch (const OperationCancelled&) {
        outcome = "cancelled";
    }
    frame = time.frameCount();
}

using WaitsTest = TaskFixture;

// Frame k of the loop is at time 0.25 * k; a delay made before frame 1
// starts at time 0.
TEST_F(WaitsTest, DelaysEndAtTheFirstCheckWithEnoughElapsedTime)
{
    struct Case {
        double seconds;
        std::int64_t endFrame;
    };
    // With steps of 0.25, a delay of 0.3 is not over in frame 1 (0.25 elapsed) but is in frame 2
    // (0.5). Zero and negative delays still take one frame. Quarter steps are exact in binary, so
    // 0.25 ends in frame 1 without a rounding error.
    const Case cases[] = {{-1.0, 1}, {0.0, 1}, {0.25, 1}, {0.3, 2}, {0.5, 2}, {1.0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The clock runs on from one case to the next, so frames and time are measured from here.
        const std::int64_t startFrame = time_.frameCount();
        const double startTime = time_.time();
        Task<void> wait = delay(c.seconds);
        EXPECT_FALSE(wait.done()) << "never inside the call";
        std::int64_t ended = 0;
        // The limit of ten frames turns a delay that never ends into a failed check instead of an
        // endless loop.
        while (!wait.done() && time_.frameCount() < startFrame + 10) {
            frame();
            ended = time_.frameCount() - startFrame;
        }
        EXPECT_EQ(ended, c.endFrame);
        EXPECT_GE(time_.time() - startTime, c.seconds);
    }
}

TEST_F(WaitsTest, ZeroDelayMadeInTheTasksPhaseWaitsForTheNextFrame)
{
    std::vector<std::int64_t> resumedIn;
    auto loop = [](const Time& time, std::vector<std::int64_t>& frames) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            // From the second round on, this delay is made during the tasks phase. If that same
            // phase checked it too, all three rounds would end in frame 1.
            co_await delay(0.0);
            frames.push_back(time.frameCount());
        }
    };
    Task<void> task = loop(time_, resumedIn);

    frames(3);

    EXPECT_EQ(resumedIn, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(task.succeeded());
}

TEST_F(WaitsTest, ScaledDelaysStandStillAtTimeScaleZeroWhileUnscaledOnesGoOn)
{
    frame();
    time_.setTimeScale(0.0);
    Task<void> scaled = delay(0.5, Clock::Scaled);
    Task<void> unscaled = delay(0.5, Clock::Unscaled);

    // Four frames are 1.0 unscaled seconds, more than the 0.5 needed, while the scaled clock has
    // not moved.
    frames(4);
    EXPECT_FALSE(scaled.done());
    EXPECT_TRUE(unscaled.succeeded());

    time_.setTimeScale(1.0);
    // Two frames at normal scale add exactly the 0.5 that the scaled delay still lacks.
    frames(2);
    EXPECT_TRUE(scaled.succeeded());
}

// Both outcomes of a cancelled delay, each seen at the next check.
TEST_F(WaitsTest, ACancelledDelayEndsAtTheNextCheckNeverInsideCancel)
{
    struct Case {
        OnCancel onCancel;
        const char* outcome;
    };
    // OnCancel decides how the same cancel looks to the awaiter: as an OperationCancelled
    // exception, or as a wait that ended normally.
    const Case cases[] = {{OnCancel::Throw, "cancelled"}, {OnCancel::Complete, "completed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        CancellationSource source;
        std::string outcome;
        std::int64_t endFrame = 0;
        Task<void> task =
            noteEnd(delay(10.0, Clock::Scaled, source.token(), c.onCancel), time_, outcome, endFrame);
        frame();
        const std::int64_t cancelFrame = time_.frameCount();

        source.cancel();
        // cancel() may only mark the wait. Resuming here would run the awaiter's code inside the
        // caller of cancel(), outside the tasks phase.
        EXPECT_TRUE(outcome.empty()) << "ended inside cancel()";

        frame();
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(endFrame, cancelFrame + 1);
        EXPECT_TRUE(task.succeeded());
    }
}

TEST_F(WaitsTest, ADelayWithAnAlreadyCancelledTokenStillWaitsForTheNextCheck)
{
    CancellationSource source;
    source.cancel();

    Task<void> wait = delay(5.0, Clock::Scaled, source.token());
    EXPECT_FALSE(wait.done());

    frame();
    // One frame is far short of five seconds, so it is the token that ended the wait. No OnCancel
    // is passed, and the default ends it cancelled.
    EXPECT_TRUE(wait.cancelled());
    EXPECT_THROW(wait.result(), OperationCancelled);
}

TEST_F(WaitsTest, NextFrameAndEndOfFrameResumeInTheirPhases)
{
    auto run = [](Trace& trace, const Time& time) -> Task<void> {
        co_await nextFrame();
        trace.push_back("next frame " + std::to_string(time.frameCount()));
        co_await yieldEndOfFrame();
        trace.push_back("end of frame " + std::to_string(time.frameCount()));
        // Reached during the end of frame 1, so it must wait for the end of frame 2. The first
        // yield was reached in the tasks phase and could still end in frame 1.
        co_await yieldEndOfFrame();
        trace.push_back("end of frame " + std::to_string(time.frameCount()));
    };
    Task<void> task = run(trace_, time_);

    // The phases are called one by one, and not through frame(), so that a marker can be put
    // between them.
    time_.beginFrame(0.25);
    scheduler_.runTasksPhase();
    trace_.push_back("tasks phase over");
    scheduler_.runEndOfFrame();
    frame();

    EXPECT_EQ(trace_, (Trace{"next frame 1", "tasks phase over", "end of frame 1", "end of frame 2"}));
    EXPECT_TRUE(task.succeeded());
}

TEST_F(WaitsTest, WaitUntilIsFirstCheckedInTheNextFrameEvenWhenAlreadyTrue)
{
    bool open = true;
    int checks = 0;
    Task<void> wait = waitUntil([&] {
        ++checks;
        return open;
    });
    // The condition already holds, but the predicate must not run inside the call that makes the
    // wait.
    EXPECT_EQ(checks, 0);
    EXPECT_FALSE(wait.done());

    frame();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(wait.succeeded());
}

TEST_F(WaitsTest, WaitUntilIsCheckedOncePerFrame)
{
    int checks = 0;
    // True on the third call only. The count staying at 3 after two more frames shows that a
    // finished wait is no longer polled.
    Task<void> wait = waitUntil([&] { return ++checks == 3; });

    frames(2);
    EXPECT_FALSE(wait.done());
    frame();
    EXPECT_TRUE(wait.succeeded());
    frames(2);
    EXPECT_EQ(checks, 3);
}

TEST_F(WaitsTest, CustomWaitsEndByWhatTheirPollSays)
{
    struct Case {
        const char* name;
        std::function<PollResult()> poll;
        bool succeeded;
        bool cancelled;
        bool failed;
    };
    // Each poll ends its wait at the first check. An exception thrown by a poll belongs to the
    // task and must not escape from frame().
    const Case cases[] = {
        {"ready", [] { return PollResult::Ready; }, true, false, false},
        {"cancelled", [] { return PollResult::Cancelled; }, false, true, false},
        {"throws", []() -> PollResult { throw std::runtime_error("routine failed"); }, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Task<void> wait = pollEachFrame(c.poll);
        frame();
        EXPECT_EQ(wait.succeeded(), c.succeeded);
        EXPECT_EQ(wait.cancelled(), c.cancelled);
        EXPECT_EQ(wait.failed(), c.failed);
        if (c.failed) {
            EXPECT_THROW(wait.result(), std::runtime_error);
        }
    }
}

TEST_F(WaitsTest, AWaitMadeDuringTheTasksPhaseIsFirstCheckedInTheNextFrame)
{
    std::vector<std::int64_t> checkedIn;
    Task<void> inner;
    // Posted work runs in the tasks phase, so this wait is made in the middle of frame 1 and is
    // first polled in frame 2.
    scheduler_.post([&] {
        inner = pollEachFrame([&] {
            checkedIn.push_back(time_.frameCount());
            return PollResult::Ready;
        });
    });
    Task<void> outer = pollEachFrame([&] {
        // A poll made from a poll check, also inside the phase.
        static_cast<void>(waitUntil([&] {
            // The negative sign tells this poll from the one above. Its task handle is discarded,
            // but the wait is still expected to run.
            checkedIn.push_back(-time_.frameCount());
            return true;
        }));
        return PollResult::Ready;
    });

    frame();
    EXPECT_TRUE(checkedIn.empty());
    frame();
    EXPECT_EQ(checkedIn, (std::vector<std::int64_t>{2, -2}));
}

TEST_F(WaitsTest, PostedWorkRunsInTheNextTasksPhaseInPostingOrder)
{
    scheduler_.post([&] {
        trace_.push_back("first");
        // Posted while the phase is running, so it must wait for frame 2; work that keeps posting
        // itself therefore cannot hold up a frame.
        scheduler_.post([&] { trace_.push_back("posted during the phase"); });
    });
    // Placed between two others to show that a failure is logged and does not keep the later work
    // from running.
    scheduler_.post([] { throw std::runtime_error("bad work"); });
    scheduler_.post([&] { trace_.push_back("second"); });
    EXPECT_TRUE(trace_.empty());

    frame();
    EXPECT_EQ(trace_, (Trace{"first", "second"}));
    EXPECT_TRUE(log_.containsAt(LogLevel::Error, "bad work"));

    frame();
    EXPECT_EQ(trace_.back(), "posted during the phase");
}

TEST(WaitsWithoutSchedulerTest, FrameWaitsNeedAScheduler)
{
    EXPECT_EQ(TaskScheduler::current(), nullptr);
    // The exception comes from the call itself, not through the returned task, so the mistake
    // shows even when nobody awaits.
    EXPECT_THROW(static_cast<void>(delay(1.0)), std::logic_error);
    EXPECT_THROW(static_cast<void>(nextFrame()), std::logic_error);
}

TEST(TaskSchedulerTest, IsCurrentForItsLifetimeAndOnePerThread)
{
    Time time;
    {
        TaskScheduler scheduler(time);
        EXPECT_EQ(TaskScheduler::current(), &scheduler);
        EXPECT_TRUE(scheduler.isMainThread());
        EXPECT_THROW(TaskScheduler second(time), std::logic_error);
        // The failed second constructor must leave the first scheduler registered as the current
        // one.
        EXPECT_EQ(TaskScheduler::current(), &scheduler);
    }
    EXPECT_EQ(TaskScheduler::current(), nullptr);
}

} // namespace
} // namespace engine::test

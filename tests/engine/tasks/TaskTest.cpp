/*
 * Checks how task coroutines start, resume, fail and free their frames. A CompletionSource serves
 * as a gate: the test holds a coroutine at its co_await, completes the gate on its own thread and
 * expects all that follows to happen inside that call, without running a frame. Traces record the
 * order of steps, and the fixture's log shows which failures went unobserved. The last test uses
 * no fixture because it has to destroy the scheduler itself.
 */
#include "TaskFixture.h"

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace {

using Trace = std::vector<std::string>;

// Records its own end, so a test sees when a coroutine frame is freed.
struct FrameProbe {
    // Held by reference, so the trace has to outlive the coroutine whose frame contains the probe.
    Trace& trace;
    std::string name;
    ~FrameProbe() { trace.push_back(name + " freed"); }
};

// Returns the awaited value plus one, so a test can tell this task's own result from the one it
// waited for.
Task<int> stepThenWait(Trace& trace, Task<int> inner)
{
    trace.push_back("first step");
    const int value = co_await inner;
    trace.push_back("resumed with " + std::to_string(value));
    co_return value + 1;
}

// The message is taken by value: it is copied into the coroutine frame and is still there after
// the suspension, when the caller's temporary is gone.
Task<void> failAfter(Task<void> wait, std::string message)
{
    co_await wait;
    throw std::runtime_error(message);
}

Task<void> cancelAfter(Task<void> wait)
{
    co_await wait;
    throw OperationCancelled();
}

Task<void> failNow(std::string message)
{
    throw std::runtime_error(message);
    // Never reached, but it makes the function a coroutine. Without it the exception would leave
    // the call directly instead of ending up in the task.
    co_return;
}

using TaskTest = TaskFixture;

TEST_F(TaskTest, BodyRunsToItsFirstSuspensionInsideTheCall)
{
    CompletionSource<int> source;
    Task<int> task = stepThenWait(trace_, source.task());

    EXPECT_EQ(trace_, Trace{"first step"});
    // The call returned at the co_await with the source still open, so the first step is in the
    // trace and the task is pending.
    EXPECT_FALSE(task.done());
}

TEST_F(TaskTest, AwaitingAnEndedTaskGoesOnInTheSameCall)
{
    CompletionSource<int> source;
    // Completed before the await, so there is nothing to wait for: 4 comes back at once and the
    // task has its result, 5, when the call returns.
    source.setResult(4);

    Task<int> task = stepThenWait(trace_, source.task());

    EXPECT_EQ(trace_, (Trace{"first step", "resumed with 4"}));
    ASSERT_TRUE(task.succeeded());
    EXPECT_EQ(task.result(), 5);
}

TEST_F(TaskTest, CompletingOnTheMainThreadResumesTheAwaiterInsideTheCall)
{
    CompletionSource<int> source;
    Task<int> task = stepThenWait(trace_, source.task());

    trace_.push_back("before set");
    // The resume happens between the two markers, so code that completes a source must expect the
    // awaiter's code to run before the call returns.
    source.setResult(7);
    trace_.push_back("after set");

    EXPECT_EQ(trace_, (Trace{"first step", "before set", "resumed with 7", "after set"}));
    EXPECT_EQ(task.result(), 8);
}

TEST_F(TaskTest, EveryHandleOfATaskMayAwaitIt)
{
    CompletionSource<int> source;
    Task<int> shared = source.task();
    Task<int> first = stepThenWait(trace_, shared);
    // Both coroutines hold copies of one handle. A single completion has to resume both, and
    // reading the value in one must not take it from the other.
    Task<int> second = stepThenWait(trace_, shared);

    source.setResult(1);

    EXPECT_EQ(first.result(), 2);
    EXPECT_EQ(second.result(), 2);
}

TEST_F(TaskTest, ExceptionsReachTheAwaiter)
{
    auto awaitFailure = [](Task<void> failing, std::string& seen) -> Task<void> {
        try {
            co_await failing;
        } catch (const std::runtime_error& error) {
            seen = error.what();
        }
    };
    std::string seen;
    CompletionSource<void> gate;
    Task<void> observer = awaitFailure(failAfter(gate.task(), "door jammed"), seen);

    // Sets off a chain: failAfter resumes and throws, its task fails, and that resumes the
    // observer, which catches the error. All of it is over when this call returns.
    gate.setResult();

    EXPECT_EQ(seen, "door jammed");
    EXPECT_TRUE(observer.succeeded());
    // Awaiting the failed task counts as observing the failure, so nothing is logged.
    EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

TEST_F(TaskTest, AnExceptionBeforeTheFirstSuspensionFailsTheTaskInsteadOfThrowing)
{
    Task<void> task = failNow("no key");

    ASSERT_TRUE(task.failed());
    EXPECT_THROW(task.result(), std::runtime_error);
}

TEST_F(TaskTest, ResultOfAPendingOrEmptyTaskIsALogicError)
{
    CompletionSource<int> source;
    EXPECT_THROW(static_cast<void>(source.task().result()), std::logic_error);
    EXPECT_THROW(static_cast<void>(Task<int>().result()), std::logic_error);
}

// What an unawaited task leaves in the log, by how it ended.
TEST_F(TaskTest, ForgottenTasksLogOnlyFailures)
{
    struct Case {
        const char* name;
        bool fails;
        bool cancels;
        int errors;
    };
    // Only a real failure is expected to leave an error; a cancelled task that nobody awaits ends
    // quietly.
    const Case cases[] = {
        {"succeeds", false, false, 0},
        {"fails", true, false, 1},
        {"cancelled", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        CompletionSource<void> gate;
        Task<void> task = c.fails     ? failAfter(gate.task(), "lamp broke")
                          : c.cancels ? cancelAfter(gate.task())
                                      : [](Task<void> wait) -> Task<void> { co_await wait; }(gate.task());
        // Called while the task is still pending, so the failure has to be reported later, when
        // the gate opens.
        task.forget();
        EXPECT_EQ(log_.count(LogLevel::Error), 0) << "nothing is logged before the task ends";

        gate.setResult();

        EXPECT_EQ(log_.count(LogLevel::Error), c.errors);
        if (c.errors > 0) {
            EXPECT_TRUE(log_.containsAt(LogLevel::Error, "Unobserved task failure: lamp broke"));
        }
    }
}

TEST_F(TaskTest, ADroppedFailedTaskLogsLikeAForgottenOne)
{
    // The only handle goes away at the end of this statement with the failure unseen, and the log
    // entry must be there by the next one.
    static_cast<void>(failNow("fuse blown"));

    EXPECT_TRUE(log_.containsAt(LogLevel::Error, "Unobserved task failure: fuse blown"));
}

TEST_F(TaskTest, AnObservedFailureIsNotLoggedWhenItsLastHandleGoes)
{
    {
        Task<void> task = failNow("fuse blown");
        // Reading the result, even though it throws, counts as seeing the failure.
        EXPECT_THROW(task.result(), std::runtime_error);
    }
    EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

TEST_F(TaskTest, FramesAreFreedWhenTheTaskEndsWhetherAwaitedOrForgotten)
{
    auto probed = [](Trace& trace, std::string name, Task<void> wait) -> Task<void> {
        // A local of the coroutine: it ends after "done" when the body finishes, or when a
        // suspended frame is destroyed.
        FrameProbe probe{trace, name};
        co_await wait;
        trace.push_back(name + " done");
    };
    CompletionSource<void> gate;
    Task<void> awaited = probed(trace_, "awaited", gate.task());
    // No handle is left after forget(), yet the suspended frame has to live on until the gate
    // opens.
    probed(trace_, "forgotten", gate.task()).forget();
    EXPECT_TRUE(trace_.empty());

    gate.setResult();

    // Each coroutine finishes and is freed before the next one resumes.
    EXPECT_EQ(trace_, (Trace{"awaited done", "awaited freed", "forgotten done", "forgotten freed"}));
}

TEST_F(TaskTest, MoveOnlyValuesAreMovedOutOfATemporaryTask)
{
    auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(3); };
    auto take = [&make]() -> Task<int> {
        // A unique_ptr cannot be copied, so this compiles only because awaiting a temporary task
        // moves the value out.
        std::unique_ptr<int> value = co_await make();
        co_return *value;
    };

    Task<int> task = take();

    EXPECT_EQ(task.result(), 3);
}

TEST_F(TaskTest, AwaitingAnEmptyTaskFailsTheAwaiter)
{
    auto awaitEmpty = []() -> Task<void> { co_await Task<void>(); };

    Task<void> task = awaitEmpty();

    ASSERT_TRUE(task.failed());
    EXPECT_THROW(task.result(), std::logic_error);
}

// A scheduler that goes away ends what is still suspended on it: each frame
// is freed, nothing after the wait runs, and awaiters end cancelled.
TEST(TaskShutdownTest, DestroyingTheSchedulerFreesSuspendedFrames)
{
    Trace trace;
    // Declared outside the block so that its outcome can be read after the scheduler is gone.
    Task<void> outer;
    {
        Time time;
        // Built after the clock it refers to, and therefore destroyed before it.
        TaskScheduler scheduler(time);
        auto waiting = [](Trace& t) -> Task<void> {
            FrameProbe probe{t, "inner"};
            // Ten seconds against a single frame of 0.25 keeps this coroutine suspended when the
            // scheduler is destroyed.
            co_await delay(10.0);
            t.push_back("inner resumed");
        };
        auto awaiting = [](Trace& t, Task<void> inner) -> Task<void> {
            FrameProbe probe{t, "outer"};
            co_await inner;
            t.push_back("outer resumed");
        };
        outer = awaiting(trace, waiting(trace));
        time.beginFrame(0.25);
        scheduler.runTasksPhase();
        EXPECT_TRUE(trace.empty());
    }
    // The inner frame goes first; its end as a cancelled task then unwinds the outer one. No
    // "resumed" entry appears, so neither body ran past its wait.
    EXPECT_EQ(trace, (Trace{"inner freed", "outer freed"}));
    EXPECT_TRUE(outer.cancelled());
}

} // namespace
} // namespace engine::test

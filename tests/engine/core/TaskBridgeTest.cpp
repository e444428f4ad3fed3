/*
 * Drives coroutines that wait on tasks and tasks that wait on coroutines, one frame step at a
 * time, and checks the frame in which each side sees the other finish. Waiter's routines store
 * what they saw in its fields, and the tests read those fields between calls to frames(). The last
 * test needs no frame step: it checks an owner's token straight after the destroy request.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/TaskBridge.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Waits.h"
#include "tests/engine/core/CoreFixture.h"

namespace enginetest {
namespace {

class Waiter : public engine::Component {
public:
    // The result is read only after the wait has returned, so it stays 0 until the routine has
    // resumed.
    engine::Routine WaitFor(engine::Task<int> task)
    {
        co_await engine::wait::task(task);
        result = task.result();
    }

    // Half a second on a task's delay, on a routine wait, then on a task's
    // delay again, noting the time after each.
    engine::Routine Chain()
    {
        co_await engine::wait::task(engine::delay(0.5));
        note();
        co_await engine::wait::seconds(0.5);
        note();
        co_await engine::wait::task(engine::delay(0.5));
        note();
    }

    engine::Routine NoteFrameAfter(engine::Task<void> task)
    {
        co_await engine::wait::task(task);
        resumedOnFrame = world().time().frameCount();
    }

    void note() { times.push_back(world().time().time()); }

    int result = 0;
    std::vector<double> times;
    std::int64_t resumedOnFrame = 0;
};

// Ends half a second from its start, noting the frame it ends in.
engine::Task<void> endAfterHalfASecond(std::int64_t& endedOnFrame, const engine::Time& time)
{
    co_await engine::delay(0.5);
    endedOnFrame = time.frameCount();
}

class TaskBridgeTest : public CoreTest {};

TEST_F(TaskBridgeTest, RoutinesAndTasksWaitForEachOther)
{
    start(0);
    engine::Ref<Waiter> waiter = object("A").addComponent<Waiter>();
    engine::CompletionSource<int> source;
    waiter->startRoutine(waiter->WaitFor(source.task()));
    const engine::RoutineHandle counting = component<Recorder>("B").startRoutine("Count");
    // The other direction: a task that finishes when the routine behind the handle ends.
    engine::Task<void> untilStopped = engine::untilEnded(counting);

    frames(1);
    source.setResult(7);
    EXPECT_EQ(waiter->result, 0) << "the routine sees the task at its next check";
    frames(1);
    EXPECT_EQ(waiter->result, 7);

    EXPECT_FALSE(untilStopped.done());
    // Deactivating the object ends its routine, and the waiting task then counts as succeeded.
    object("B").setActive(false);
    frames(1);
    EXPECT_TRUE(untilStopped.done());
    EXPECT_TRUE(untilStopped.succeeded());
}

TEST_F(TaskBridgeTest, ARoutineResumesInTheFrameItsTaskEndsSoChainedWaitsAddUpExactly)
{
    start(0);
    engine::Ref<Waiter> waiter = object("A").addComponent<Waiter>();
    const engine::Time& time = runtime().time();
    std::int64_t endedOnFrame = 0;
    // The task keeps references to both arguments across its delay, so they must outlive it.
    waiter->startRoutine(waiter->NoteFrameAfter(endAfterHalfASecond(endedOnFrame, time)));
    waiter->startRoutine(waiter->Chain());

    frames(8);
    // Both frame numbers start at 0, so without this check the comparison below would pass even if
    // nothing had run.
    ASSERT_NE(endedOnFrame, 0);
    EXPECT_EQ(waiter->resumedOnFrame, endedOnFrame);
    // Halves are exact in binary, so the times are compared without a tolerance. A frame lost at a
    // handover would shift the later ones.
    EXPECT_EQ(waiter->times, (std::vector<double>{0.5, 1.0, 1.5}));
}

TEST_F(TaskBridgeTest, TheOwnerTokenIsCancelledWhenTheDestroyIsAskedFor)
{
    start(0);
    Recorder& a = component<Recorder>("A");
    const engine::CancellationToken token = a.ownerToken();
    EXPECT_FALSE(token.isCancellationRequested());
    world().destroy(a.object());
    EXPECT_TRUE(token.isCancellationRequested());
}

} // namespace
} // namespace enginetest

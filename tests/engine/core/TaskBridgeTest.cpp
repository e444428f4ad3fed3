#include <gtest/gtest.h>

#include "engine/core/TaskBridge.h"
#include "engine/tasks/CompletionSource.h"
#include "tests/engine/core/CoreFixture.h"

namespace enginetest {
namespace {

class Waiter : public engine::Component {
public:
    engine::Routine WaitFor(engine::Task<int> task)
    {
        co_await engine::wait::task(task);
        result = task.result();
    }

    int result = 0;
};

class TaskBridgeTest : public CoreTest {};

TEST_F(TaskBridgeTest, RoutinesAndTasksWaitForEachOther)
{
    start(0);
    engine::Ref<Waiter> waiter = object("A").addComponent<Waiter>();
    engine::CompletionSource<int> source;
    waiter->startRoutine(waiter->WaitFor(source.task()));
    const engine::RoutineHandle counting = component<Recorder>("B").startRoutine("Count");
    engine::Task<void> untilStopped = engine::untilEnded(counting);

    frames(1);
    source.setResult(7);
    EXPECT_EQ(waiter->result, 0) << "the routine sees the task at its next check";
    frames(1);
    EXPECT_EQ(waiter->result, 7);

    EXPECT_FALSE(untilStopped.done());
    object("B").setActive(false);
    frames(1);
    EXPECT_TRUE(untilStopped.done());
    EXPECT_TRUE(untilStopped.succeeded());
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

/*
 * Checks runOnWorkerBlocking, which runs a callable on another thread while the caller waits, then
 * returns its value or rethrows its exception. The callable may return a plain value, nothing, or
 * a Task whose outcome is waited for. Since the caller is blocked meanwhile, its locals can be
 * captured by reference and read after the call, which is how the tests collect thread ids.
 */
#include "TaskFixture.h"

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Worker.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine::test {
namespace {

using WorkerTest = TaskFixture;

TEST_F(WorkerTest, BlocksTheMainThreadAndGivesBackTheResult)
{
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;

    const int value = runOnWorkerBlocking([&] {
        ranOn = std::this_thread::get_id();
        return 42;
    });

    EXPECT_EQ(value, 42);
    EXPECT_NE(ranOn, mainThread);
    EXPECT_THROW(runOnWorkerBlocking([] { throw std::runtime_error("no network"); }), std::runtime_error);
}

// Frame-driven waits are refused on the worker instead of waiting for a
// frame loop that the blocked main thread cannot run.
TEST_F(WorkerTest, RefusesFrameDrivenWaits)
{
    struct Case {
        // Serves as the trace label and as the start of the expected message, so it must equal the
        // name of the wait function.
        const char* name;
        // Held as a callable so that the wait is created on the worker and not while the table is
        // built on the main thread.
        std::function<Task<void>()> wait;
    };
    const Case cases[] = {
        {"delay", [] { return delay(0.5); }},
        {"nextFrame", [] { return nextFrame(); }},
        {"yieldEndOfFrame", [] { return yieldEndOfFrame(); }},
        {"waitUntil", [] { return waitUntil([] { return true; }); }},
        {"pollEachFrame", [] { return pollEachFrame([] { return PollResult::Ready; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            runOnWorkerBlocking([&] {
                EXPECT_EQ(TaskScheduler::current(), nullptr);
                static_cast<void>(c.wait());
            });
            // Reached only if the wait did not throw. An exception other than std::logic_error
            // passes the catch and fails the test.
            ADD_FAILURE() << "not refused";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), std::string(c.name) +
                                                     " is not available on a worker: frame-driven "
                                                     "waits need the main thread's frame loop, "
                                                     "which runOnWorkerBlocking is blocking");
        }
    }
    // The refused waits must leave nothing behind in the main thread's scheduler.
    EXPECT_EQ(scheduler_.waitingCount(), 0u);
}

TEST_F(WorkerTest, ATaskStartedOnTheWorkerResumesOnTheWorker)
{
    const auto mainThread = std::this_thread::get_id();
    // The ids are reference parameters and not captures, because captures live in the lambda
    // object and not in the coroutine frame. They refer to locals of the blocked caller, which
    // outlive the task.
    auto check = [](std::thread::id& before, std::thread::id& after) -> Task<std::string> {
        CompletionSource<std::string> reply;
        before = std::this_thread::get_id();
        // A completion from yet another thread, as a blocking fetch would give.
        std::thread([reply]() mutable { reply.setResult("online"); }).detach();
        std::string text = co_await reply.task();
        after = std::this_thread::get_id();
        co_return text;
    };
    std::thread::id before;
    std::thread::id after;

    const std::string text = runOnWorkerBlocking([&] { return check(before, after); });

    EXPECT_EQ(text, "online");
    EXPECT_NE(before, mainThread);
    // The reply is completed on a third thread, so equal ids show that the rest of the coroutine
    // did not simply run on the completing thread.
    EXPECT_EQ(after, before);
}

TEST_F(WorkerTest, ATaskFailingOnTheWorkerRethrowsOnTheCaller)
{
    // The co_return after the throw is what makes this lambda a coroutine; the exception is then
    // stored in the Task instead of leaving the call itself.
    auto fail = []() -> Task<int> {
        throw std::runtime_error("offline");
        co_return 0;
    };

    EXPECT_THROW(runOnWorkerBlocking(fail), std::runtime_error);
    // A failure that reaches the caller is not logged as an error as well.
    EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

} // namespace
} // namespace engine::test

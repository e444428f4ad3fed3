/*
 * Checks the producer side of a task: a source is completed once, by a result, an exception or a
 * cancel, and its task reports that outcome. Completions from a worker thread must not resume the
 * awaiter there; they wait for the tasks phase, which the fixture's frame() runs on the test's own
 * thread. The awaiting coroutines write to the fixture's trace, so a test sees both when and in
 * which order they resumed.
 */
#include "TaskFixture.h"

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {
namespace {

using Trace = std::vector<std::string>;

using CompletionSourceTest = TaskFixture;

// Every way of completing a source, against every way of completing it again.
TEST_F(CompletionSourceTest, OnlyTheFirstCompletionCounts)
{
    using Complete = std::function<void(CompletionSource<int>&)>;
    using TryComplete = std::function<bool(CompletionSource<int>&)>;
    // One way to complete a source, in its throwing and its trying form. Where there is a payload
    // the two forms carry different ones, 1 and 2 or "first" and "second", so the outcome shows
    // whether a late attempt got through.
    struct Way {
        const char* name;
        Complete set;
        TryComplete trySet;
    };
    const Way ways[] = {
        {"result", [](auto& s) { s.setResult(1); }, [](auto& s) { return s.trySetResult(2); }},
        {"exception", [](auto& s) { s.setException(std::make_exception_ptr(std::runtime_error("first"))); },
         [](auto& s) { return s.trySetException(std::make_exception_ptr(std::runtime_error("second"))); }},
        {"cancelled", [](auto& s) { s.setCancelled(); }, [](auto& s) { return s.trySetCancelled(); }},
    };
    // Three ways against three give nine pairs, each with a new source.
    for (const Way& first : ways) {
        for (const Way& again : ways) {
            SCOPED_TRACE(std::string(first.name) + " then " + again.name);
            CompletionSource<int> source;
            Task<int> task = source.task();
            first.set(source);

            // A late set is an error by the caller and throws, while a late trySet just returns
            // false. Neither may change the outcome checked below.
            EXPECT_THROW(again.set(source), std::logic_error);
            EXPECT_FALSE(again.trySet(source));

            EXPECT_TRUE(source.isCompleted());
            if (std::string(first.name) == "result") {
                EXPECT_EQ(task.result(), 1);
            } else if (std::string(first.name) == "cancelled") {
                EXPECT_THROW(static_cast<void>(task.result()), OperationCancelled);
            } else {
                // Caught by hand because the message matters: "second" would mean that the late
                // trySetException had replaced the stored exception.
                try {
                    static_cast<void>(task.result());
                    ADD_FAILURE() << "no failure";
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "first");
                }
            }
        }
    }
}

TEST_F(CompletionSourceTest, AnOperationCancelledExceptionEndsTheTaskCancelled)
{
    CompletionSource<void> source;
    // The source was never told to cancel: the type of the exception alone decides that the task
    // counts as cancelled and not as failed.
    source.setException(std::make_exception_ptr(OperationCancelled()));

    EXPECT_TRUE(source.task().cancelled());
}

TEST_F(CompletionSourceTest, CompletionFromAWorkerResumesTheAwaiterInTheNextTasksPhaseOnTheMainThread)
{
    auto await = [](Task<int> task, Trace& trace, std::thread::id& resumedOn) -> Task<void> {
        const int value = co_await task;
        resumedOn = std::this_thread::get_id();
        trace.push_back("resumed with " + std::to_string(value));
    };
    CompletionSource<int> source;
    std::thread::id resumedOn;
    Task<void> awaiter = await(source.task(), trace_, resumedOn);

    // The worker gets its own copy of the source, and mutable lets it call setResult on that copy.
    // Joining before the checks makes sure that the completion has happened and only the resume is
    // outstanding.
    std::thread worker([source]() mutable { source.setResult(9); });
    worker.join();
    EXPECT_TRUE(source.isCompleted());
    EXPECT_TRUE(trace_.empty()) << "resumed on the worker";

    frame();
    EXPECT_EQ(trace_, Trace{"resumed with 9"});
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_TRUE(awaiter.succeeded());
}

TEST_F(CompletionSourceTest, ContinuationsFromSeveralWorkersRunInPostingOrder)
{
    auto await = [](Task<void> task, Trace& trace, std::string name) -> Task<void> {
        co_await task;
        trace.push_back(name);
    };
    CompletionSource<void> first;
    CompletionSource<void> second;
    // The awaiters are set up in the opposite order to the completions, so resuming in order of
    // awaiting would give "second", "first".
    Task<void> a = await(second.task(), trace_, "second");
    Task<void> b = await(first.task(), trace_, "first");

    // Each worker is joined before the next one starts, which fixes the posting order.
    std::thread([first]() mutable { first.setResult(); }).join();
    std::thread([second]() mutable { second.setResult(); }).join();
    frame();

    EXPECT_EQ(trace_, (Trace{"first", "second"}));
}

TEST_F(CompletionSourceTest, ASourceDroppedUncompletedCancelsItsTaskAtTheNextTasksPhase)
{
    auto await = [](Task<void> task, Trace& trace) -> Task<void> {
        try {
            co_await task;
        } catch (const OperationCancelled&) {
            trace.push_back("cancelled");
        }
    };
    // Declared outside the block so that the awaiter outlives the source, whose destructor runs at
    // the closing brace without any completion.
    Task<void> awaiter;
    {
        CompletionSource<void> source;
        awaiter = await(source.task(), trace_);
    }
    EXPECT_TRUE(trace_.empty()) << "resumed inside a destructor";

    frame();
    EXPECT_EQ(trace_, Trace{"cancelled"});
    EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

} // namespace
} // namespace engine::test

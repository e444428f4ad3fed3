/*
 * Checks how several tasks combine into one: whenAll and whenAny, each over a vector and over a
 * plain argument list. Most inputs are held open by CompletionSource objects, so a test picks the
 * order in which they end and can look at the combined task between two endings. The helper
 * complete ends one input in a chosen way, and outcomeOf turns the combined task into text, so a
 * table row can state any outcome as a string. Inputs that wait for time move on when the test
 * runs frames.
 */
#include "TaskFixture.h"

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace engine::test {
namespace {

// How one input of a combinator ends.
enum class End { Value, Fail, Cancel };

// The index goes into the value and the error text, so an outcome shows which input it came from:
// index 2 gives 20 or "fail 2".
void complete(CompletionSource<int>& source, End end, int index)
{
    switch (end) {
    case End::Value:
        source.setResult(index * 10);
        break;
    case End::Fail:
        source.setException(std::make_exception_ptr(std::runtime_error("fail " + std::to_string(index))));
        break;
    case End::Cancel:
        source.setCancelled();
        break;
    }
}

std::string outcomeOf(const Task<std::vector<int>>& task)
{
    // This check comes first so that result() is read only from a task that has ended.
    if (!task.done()) {
        return "pending";
    }
    // result() rethrows a failure or a cancel, and the catch clauses tell the two apart. An
    // exception of another type leaves this function and fails the test.
    try {
        std::string text = "values";
        for (int value : task.result()) {
            text += " " + std::to_string(value);
        }
        return text;
    } catch (const OperationCancelled&) {
        return "cancelled";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

using WhenAllTest = TaskFixture;

// Inputs end in the order given by `order`; whenAll waits for all of them
// and reports by argument order, not by the order they ended in.
TEST_F(WhenAllTest, EndsWhenAllHaveWithTheFirstFailureElseCancelElseValues)
{
    struct Case {
        std::vector<End> ends;
        std::vector<int> order;
        const char* expected;
    };
    // In the second row input 2 fails before input 1, yet "fail 1" wins because 1 comes first
    // among the arguments. In the third row the cancel is first in both time and place, and the
    // failure still outranks it.
    const Case cases[] = {
        {{End::Value, End::Value, End::Value}, {2, 0, 1}, "values 0 10 20"},
        {{End::Value, End::Fail, End::Fail}, {2, 1, 0}, "fail 1"},
        {{End::Cancel, End::Fail, End::Value}, {0, 2, 1}, "fail 1"},
        {{End::Value, End::Cancel, End::Value}, {1, 0, 2}, "cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::vector<CompletionSource<int>> sources(c.ends.size());
        std::vector<Task<int>> tasks;
        for (const auto& source : sources) {
            tasks.push_back(source.task());
        }
        Task<std::vector<int>> all = whenAll(tasks);
        // Ends all inputs but the last and expects the whole to stay pending each time, even after
        // a failure. Writing i + 1 < size avoids the unsigned wrap that size - 1 would have on an
        // empty order.
        for (std::size_t i = 0; i + 1 < c.order.size(); ++i) {
            const auto index = static_cast<std::size_t>(c.order[i]);
            complete(sources[index], c.ends[index], c.order[i]);
            EXPECT_EQ(outcomeOf(all), "pending");
        }
        const auto last = static_cast<std::size_t>(c.order.back());
        complete(sources[last], c.ends[last], c.order.back());
        EXPECT_EQ(outcomeOf(all), c.expected);
    }
}

TEST_F(WhenAllTest, VariadicFormGivesATupleAndVoidForAllVoid)
{
    CompletionSource<void> gate;
    auto number = [](Task<void> wait) -> Task<int> {
        co_await wait;
        co_return 5;
    };
    auto text = []() -> Task<std::string> { co_return "key"; };

    // A void input still takes a slot, as std::monostate, so tuple positions match argument
    // positions: the string stays at index 2.
    Task<std::tuple<int, std::monostate, std::string>> mixed =
        whenAll(number(gate.task()), gate.task(), text());
    Task<void> voids = whenAll(gate.task(), nextFrame());
    EXPECT_FALSE(mixed.done());

    // Opening the gate ends mixed within this call, as no frame runs before its results are read.
    // The other task also holds nextFrame, so it stays open until frame().
    gate.setResult();
    EXPECT_EQ(std::get<0>(mixed.result()), 5);
    EXPECT_EQ(std::get<2>(mixed.result()), "key");
    EXPECT_FALSE(voids.done());

    frame();
    EXPECT_TRUE(voids.succeeded());
}

TEST_F(WhenAllTest, EmptyInputsEndAtOnceAndEmptyHandlesAreRefused)
{
    EXPECT_TRUE(whenAll(std::vector<Task<int>>{}).succeeded());
    EXPECT_TRUE(whenAll(std::vector<Task<void>>{}).succeeded());
    // A default-constructed Task is an empty handle. An empty list is fine for whenAll, but
    // whenAny has no index to give for one and throws.
    EXPECT_THROW(static_cast<void>(whenAll(Task<int>(), Task<void>())), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(whenAny(std::vector<Task<int>>{})), std::invalid_argument);
}

TEST_F(WhenAllTest, WhenAnyGivesTheIndexOfTheFirstToEndInAnyWay)
{
    for (End end : {End::Value, End::Fail, End::Cancel}) {
        SCOPED_TRACE(static_cast<int>(end));
        std::vector<CompletionSource<int>> sources(3);
        std::vector<Task<int>> tasks;
        for (const auto& source : sources) {
            tasks.push_back(source.task());
        }
        Task<std::size_t> any = whenAny(tasks);
        EXPECT_FALSE(any.done());

        complete(sources[1], end, 1);
        // The combined task succeeds even if the winner failed or was cancelled, since its result
        // is just the index. ASSERT stops here on failure, before result() is read.
        ASSERT_TRUE(any.succeeded());
        EXPECT_EQ(any.result(), 1u);

        // A later ending must not replace the index already given; input 2 never ends at all.
        complete(sources[0], End::Value, 0);
        EXPECT_EQ(any.result(), 1u);
        // The winner's own outcome is the caller's to observe.
        if (end == End::Fail) {
            EXPECT_THROW(static_cast<void>(tasks[1].result()), std::runtime_error);
        }
    }
}

TEST_F(WhenAllTest, WhenAnyServesAsATimeOut)
{
    // Nothing completes this source, so the delay at index 1 is the one input that can win.
    CompletionSource<int> answer;
    Task<std::size_t> any = whenAny(answer.task(), delay(0.5));

    frames(2);

    EXPECT_EQ(any.result(), 1u);
}

} // namespace
} // namespace engine::test

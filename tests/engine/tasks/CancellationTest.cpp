/*
 * Pins down how cancellation reaches callbacks: a source hands out tokens, a token takes
 * callbacks, and the returned registration keeps a callback subscribed for as long as it lives.
 * The tests record calls in flags or a trace and look at them after cancel() returns, so callbacks
 * have to run inside that call.
 */
#include "engine/base/Log.h"
#include "engine/tasks/CancellationSource.h"
#include "engine/tasks/CancellationToken.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace {

using Trace = std::vector<std::string>;

TEST(CancellationTest, NoneIsNeverCancelled)
{
    const CancellationToken none = CancellationToken::none();
    bool called = false;
    const CancellationRegistration registration = none.onCancel([&] { called = true; });

    EXPECT_FALSE(none.isCancellationRequested());
    EXPECT_FALSE(none.canBeCancelled());
    EXPECT_FALSE(called);
}

TEST(CancellationTest, CallbacksRunInsideTheFirstCancelOnly)
{
    CancellationSource source;
    const CancellationToken token = source.token();
    Trace trace;
    // Both registrations are kept in variables because destroying one removes its callback; a
    // discarded return value would leave nothing to call.
    const CancellationRegistration a = token.onCancel([&] { trace.push_back("a"); });
    const CancellationRegistration b = token.onCancel([&] { trace.push_back("b"); });

    trace.push_back("cancel");
    source.cancel();
    trace.push_back("returned");
    source.cancel();

    // Four entries leave no room for a callback from the second cancel. The order of a and b is
    // left open: only the first and last entries are compared.
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace.front(), "cancel");
    EXPECT_EQ(trace.back(), "returned");
    EXPECT_TRUE(token.isCancellationRequested());
}

TEST(CancellationTest, ACallbackRegisteredAfterTheCancelRunsAtOnce)
{
    CancellationSource source;
    source.cancel();
    bool called = false;

    const CancellationRegistration registration = source.token().onCancel([&] { called = true; });

    EXPECT_TRUE(called);
}

TEST(CancellationTest, DestroyingTheRegistrationUnregisters)
{
    CancellationSource source;
    bool called = false;
    {
        // The registration ends at the closing brace, before the cancel.
        const CancellationRegistration registration = source.token().onCancel([&] { called = true; });
    }
    source.cancel();

    EXPECT_FALSE(called);
}

TEST(CancellationTest, CopiesOfASourceCancelTogether)
{
    CancellationSource source;
    CancellationSource copy = source;

    copy.cancel();

    EXPECT_TRUE(source.isCancellationRequested());
    EXPECT_TRUE(source.token().isCancellationRequested());
}

TEST(CancellationTest, AThrowingCallbackIsLoggedAndTheOthersStillRun)
{
    LogCapture log;
    CancellationSource source;
    bool later = false;
    const CancellationRegistration bad = source.token().onCancel([] { throw std::runtime_error("no door"); });
    // Registered after the throwing one, so it would be missed if the exception ended a walk in
    // registration order.
    const CancellationRegistration good = source.token().onCancel([&] { later = true; });

    source.cancel();

    EXPECT_TRUE(later);
    EXPECT_TRUE(log.containsAt(LogLevel::Error, "no door"));
}

} // namespace
} // namespace engine::test

/*
 * Pins down the contract of an event: handlers run in subscription order, over a snapshot taken
 * when the raise begins, and handlers of ended owners are skipped. Most cases let handlers write
 * to a trace while they change the event or an owner during a raise, then compare the trace and
 * the subscriber count. Both forms of raise are covered: the plain one lets an exception out, the
 * guarded one logs it and goes on.
 */
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {
namespace {

using Trace = std::vector<std::string>;

// An owner whose destroy a test can request, as a component's would be.
struct Owner {
    // Each Lifetime made by life() refers to this one state, so marking it ends the owner for
    // every handler subscribed with it.
    std::shared_ptr<LifeState> state = std::make_shared<LifeState>();
    Lifetime life() const { return Lifetime(state); }
};

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheArguments)
{
    Event<int, const std::string&> picked;
    Trace trace;
    picked.subscribe(
        [&](int count, const std::string& item) { trace.push_back("a " + item + std::to_string(count)); });
    picked.subscribe(
        [&](int count, const std::string& item) { trace.push_back("b " + item + std::to_string(count)); });

    picked.raise(2, "key");

    EXPECT_EQ(trace, (Trace{"a key2", "b key2"}));
}

TEST(EventTest, RaisingWithoutSubscribersDoesNothingAndLateOnesGetNoReplay)
{
    Event<> opened;
    opened.raise();
    int calls = 0;
    opened.subscribe([&] { ++calls; });

    EXPECT_EQ(calls, 0);
    opened.raise();
    EXPECT_EQ(calls, 1);
}

// The list a raise walks is the one it began with.
TEST(EventTest, ARaiseWalksTheSnapshotTakenWhenItBegan)
{
    Event<> caught;
    Trace trace;
    // Declared before the handlers because these capture them by reference. They get their values
    // only after subscribe returns, which is early enough since handlers first run in the raise.
    Subscription self;
    Subscription later;
    caught.subscribe([&] {
        trace.push_back("first");
        // Runs in both raises, so the second one adds another handler. That one is not in the
        // second snapshot either, which is why "added during raise" appears just once below.
        caught.subscribe([&] { trace.push_back("added during raise"); });
        caught.unsubscribe(later);
    });
    self = caught.subscribe([&] {
        trace.push_back("self");
        caught.unsubscribe(self);
    });
    later = caught.subscribe([&] { trace.push_back("removed during raise"); });

    caught.raise();
    // The last handler was unsubscribed by the first one, yet it is still called because the
    // snapshot holds it. It is gone from the next raise.
    EXPECT_EQ(trace, (Trace{"first", "self", "removed during raise"}));

    trace.clear();
    caught.raise();
    EXPECT_EQ(trace, (Trace{"first", "added during raise"}));
}

TEST(EventTest, UnsubscribingTwiceOrAnUnknownTokenIsHarmless)
{
    Event<> opened;
    int calls = 0;
    const Subscription token = opened.subscribe([&] { ++calls; });
    opened.subscribe([&] { ++calls; });

    opened.unsubscribe(token);
    opened.unsubscribe(token);
    // Neither an empty token nor a made-up number may remove the second handler, so one subscriber
    // has to remain.
    opened.unsubscribe(Subscription{});
    opened.unsubscribe(Subscription{999});

    EXPECT_EQ(opened.subscriberCount(), 1u);
    opened.raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, AnEndedOwnersHandlerIsNeverCalled)
{
    Event<> caught;
    Owner before;
    Owner during;
    Trace trace;
    caught.subscribe([&] {
        trace.push_back("ends the next owner");
        // This owner ends while the raise is already under way. Checking owners only when the
        // snapshot is taken would still call its handler, so the check has to come just before
        // each call.
        during.state->markDestroyRequested();
    });
    caught.subscribe([&] { trace.push_back("during"); }, during.life());
    caught.subscribe([&] { trace.push_back("before"); }, before.life());
    caught.subscribe([&] { trace.push_back("unowned"); });
    EXPECT_EQ(caught.subscriberCount(), 4u);

    before.state->markDestroyRequested();
    // An ended owner's handler stops counting at once, without a raise: four become three here,
    // and two after the second owner ends.
    EXPECT_EQ(caught.subscriberCount(), 3u);

    caught.raise();
    EXPECT_EQ(trace, (Trace{"ends the next owner", "unowned"}));
    EXPECT_EQ(caught.subscriberCount(), 2u);
}

TEST(EventTest, AHandlersExceptionAbortsTheRestAndReachesTheRaiser)
{
    Event<> caught;
    Trace trace;
    caught.subscribe([&] { trace.push_back("first"); });
    caught.subscribe([] { throw std::runtime_error("handler broke"); });
    caught.subscribe([&] { trace.push_back("after"); });

    EXPECT_THROW(caught.raise(), std::runtime_error);
    EXPECT_EQ(trace, Trace{"first"});
}

TEST(EventTest, TheGuardedRaiseLogsEachFailureAndGoesOn)
{
    LogCapture log;
    Event<int> languageChanged;
    Trace trace;
    languageChanged.subscribe([](int) { throw std::runtime_error("bad table"); });
    languageChanged.subscribe([&](int) { trace.push_back("after"); });
    // Throws an int, so a guard that catches only std::exception would let it escape. Together
    // with the first handler it makes the two errors expected below.
    languageChanged.subscribe([](int) { throw 7; });

    languageChanged.raiseGuarded(1);

    EXPECT_EQ(trace, Trace{"after"});
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_TRUE(log.containsAt(LogLevel::Error, "bad table"));
}

TEST(EventTest, AHandlerMayDestroyTheEventItIsRaisedBy)
{
    auto event = std::make_unique<Event<>>();
    Trace trace;
    event->subscribe([&] {
        trace.push_back("destroys");
        // Destroys the event while its own raise is still running. The raise must therefore keep
        // its list of handlers alive by itself and not go back to the event for the next one.
        event.reset();
    });
    event->subscribe([&] { trace.push_back("still called"); });

    event->raise();

    EXPECT_EQ(trace, (Trace{"destroys", "still called"}));
}

TEST(EventTest, ClearDropsEverySubscription)
{
    Event<> opened;
    int calls = 0;
    opened.subscribe([&] { ++calls; });
    opened.clear();

    opened.raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(opened.subscriberCount(), 0u);
}

TEST(EventTest, SubscribingFromOtherThreadsIsSafe)
{
    Event<> tick;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&tick] {
            for (int i = 0; i < 200; ++i) {
                // The first line of the loop leaves nothing behind and the second leaves one
                // subscription, so four threads with 200 rounds each end with 800.
                tick.unsubscribe(tick.subscribe([] {}));
                tick.subscribe([] {});
            }
        });
    }
    // Raises overlap with the subscribing threads. How many handlers a raise meets depends on
    // timing, so the handlers are empty and only the final count is checked.
    for (int i = 0; i < 50; ++i) {
        tick.raise();
    }
    // All threads must have ended before the count is final and before the event they refer to
    // goes away.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(tick.subscriberCount(), 800u);
}

} // namespace
} // namespace engine::test

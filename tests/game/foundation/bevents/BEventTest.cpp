/*
 * Pins down the rules of a single event without a provider or a scene: when achieving or failing
 * notifies, in what order listeners hear, and what subscribing or unsubscribing inside a handler
 * does. The typed suite runs the same tests on the simple and the int-carrying event through two
 * small adapters, and the other tests build their events directly. A notification works on the
 * listeners as they stood when it began, so a change made by a handler shows from the next one on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/bevents/domain/BEvent.h"
#include "game/foundation/bevents/domain/BTypedEvent.h"

namespace {

// Drives a simple and a typed event through one interface, so every rule is
// checked on both kinds.
struct SimpleKind {
    BEvent event{"Milestone"};
    void achieve(bool once) { event.Achieve(once); }
    BSubscription listenAchieve(std::function<void()> handler)
    {
        return event.OnAchieve().Subscribe(handler);
    }
};

struct TypedKind {
    BTypedEvent<int> event{"Milestone"};
    // The value 7 has no meaning here, because the adapter's listener drops the payload.
    void achieve(bool once) { event.Achieve(7, once); }
    BSubscription listenAchieve(std::function<void()> handler)
    {
        // The handler is captured by value, since the subscription outlives this call and its
        // parameter.
        return event.OnAchieve().Subscribe([handler](const int&) { handler(); });
    }
};

template <class Kind>
class BEventKinds : public ::testing::Test {
};
using Kinds = ::testing::Types<SimpleKind, TypedKind>;
TYPED_TEST_SUITE(BEventKinds, Kinds);

// With once true, a call notifies just when it changes the flag. Fail(true) on an achieved event
// turns the flag from true to false and is heard once; on a fresh event the flag stays false and
// nobody hears. With once false, the call is heard in either state.
TYPED_TEST(BEventKinds, OnceNotifiesOnlyARealChangeAndEveryOtherCallNotifies)
{
    enum class Call { Achieve, Fail };
    struct Case {
        bool achievedBefore;
        Call call;
        bool once;
        int achieveHeard;
        int failHeard;
        bool achievedAfter;
    };
    const std::vector<Case> cases = {
        {false, Call::Achieve, false, 1, 0, true}, {false, Call::Achieve, true, 1, 0, true},
        {true, Call::Achieve, false, 1, 0, true},  {true, Call::Achieve, true, 0, 0, true},
        {false, Call::Fail, false, 0, 1, false},   {false, Call::Fail, true, 0, 0, false},
        {true, Call::Fail, false, 0, 1, false},    {true, Call::Fail, true, 0, 1, false},
    };
    for (const Case& c : cases) {
        // Every row gets its own event, so neither flag nor listeners carry over from the row
        // before.
        TypeParam kind;
        if (c.achievedBefore) {
            // This happens before the counters are subscribed, so the preparing call is not
            // counted.
            kind.achieve(false);
        }
        int achieveHeard = 0;
        int failHeard = 0;
        kind.listenAchieve([&] { ++achieveHeard; });
        kind.event.OnFail().Subscribe([&] { ++failHeard; });
        if (c.call == Call::Achieve) {
            kind.achieve(c.once);
        } else {
            kind.event.Fail(c.once);
        }
        // Names the row in a failure message: the sixth row reads "fresh Fail(true)".
        const std::string label = std::string(c.achievedBefore ? "achieved" : "fresh") +
                                  (c.call == Call::Achieve ? " Achieve(" : " Fail(") +
                                  (c.once ? "true)" : "false)");
        EXPECT_EQ(achieveHeard, c.achieveHeard) << label;
        EXPECT_EQ(failHeard, c.failHeard) << label;
        EXPECT_EQ(kind.event.Achieved(), c.achievedAfter) << label;
    }
}

TYPED_TEST(BEventKinds, AchievingTwiceWithoutOnceNotifiesTwiceAndAFreshEventIsNotAchieved)
{
    TypeParam kind;
    EXPECT_FALSE(kind.event.Achieved());
    EXPECT_EQ(kind.event.Name(), "Milestone");
    int heard = 0;
    kind.listenAchieve([&] { ++heard; });
    kind.achieve(false);
    kind.achieve(false);
    EXPECT_EQ(heard, 2);
}

TYPED_TEST(BEventKinds, ListenersHearInSubscriptionOrderWithTheFlagAlreadySet)
{
    TypeParam kind;
    std::vector<std::string> heard;
    // Without this flag, every achievement would subscribe one more "late" listener.
    bool added = false;
    kind.listenAchieve([&] {
        heard.push_back(kind.event.Achieved() ? "first sees achieved" : "first sees not achieved");
        if (!added) {
            added = true;
            kind.listenAchieve([&] { heard.push_back("late"); });
        }
    });
    kind.listenAchieve([&] { heard.push_back("second"); });

    kind.achieve(false);
    kind.achieve(false);

    // The first achievement gives two entries, as "late" joins while it is running; the second
    // gives three, with "late" at the end because it subscribed last.
    EXPECT_EQ(heard, (std::vector<std::string>{"first sees achieved", "second", "first sees achieved",
                                               "second", "late"}));
}

TEST(BEventSnapshot, AListenerRemovedDuringANotificationIsStillCalledInItButNotInTheNext)
{
    BEvent event("Milestone");
    std::vector<std::string> heard;
    // Declared before the handler that captures it by reference, and filled in after that handler
    // is subscribed, so the remover runs ahead of the listener it removes.
    BSubscription last;
    event.OnAchieve().Subscribe([&] {
        heard.push_back("remover");
        event.OnAchieve().Unsubscribe(last);
    });
    last = event.OnAchieve().Subscribe([&] { heard.push_back("removed"); });

    event.Achieve(false);
    event.Achieve(false);

    // The first achievement still reaches both listeners, the second just the remover, whose
    // repeated Unsubscribe with the used token changes nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"remover", "removed", "remover"}));
}

TEST(BEventSnapshot, AFailListenerAddedDuringANotificationFirstHearsTheNext)
{
    BEvent event("Milestone");
    std::vector<std::string> heard;
    bool added = false;
    event.OnFail().Subscribe([&] {
        heard.push_back("adder");
        if (!added) {
            added = true;
            event.OnFail().Subscribe([&] { heard.push_back("added"); });
        }
    });

    // The event was never achieved, yet Fail notifies because once is false.
    event.Fail(false);
    event.Fail(false);

    EXPECT_EQ(heard, (std::vector<std::string>{"adder", "adder", "added"}));
}

TEST(BTypedEventPayload, EveryListenerGetsTheValueAndTheEventKeepsNoCopy)
{
    BTypedEvent<std::shared_ptr<std::string>> event("Note");
    std::vector<std::string> heard;
    for (const char* who : {"a", "b"}) {
        // The variable who is captured by value, because it changes with each turn of the loop;
        // heard outlives the event's use and can be a reference.
        event.OnAchieve().Subscribe([&heard, who](const std::shared_ptr<std::string>& value) {
            heard.push_back(std::string(who) + ":" + *value);
        });
    }
    auto value = std::make_shared<std::string>("hello");

    event.Achieve(value, false);

    EXPECT_EQ(heard, (std::vector<std::string>{"a:hello", "b:hello"}));
    // A shared pointer serves as payload because its count reveals copies: 1 means that the local
    // variable is the sole owner once Achieve has returned.
    EXPECT_EQ(value.use_count(), 1) << "the payload is handed on, not kept";
    EXPECT_TRUE(event.Achieved());
}

TEST(BEventTokens, ATokenOfAnotherEventRemovesNothing)
{
    // Both events have the same name and one subscriber each, so a token matched by name or by
    // position within its event would wrongly remove the newer listener.
    BEvent older("Door");
    BEvent newer("Door");
    const BSubscription oldToken = older.OnAchieve().Subscribe([] {});
    int heard = 0;
    newer.OnAchieve().Subscribe([&] { ++heard; });

    newer.OnAchieve().Unsubscribe(oldToken);
    newer.Achieve(false);

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(newer.OnAchieve().SubscriberCount(), 1u);
    EXPECT_EQ(older.OnAchieve().SubscriberCount(), 1u);
}

} // namespace

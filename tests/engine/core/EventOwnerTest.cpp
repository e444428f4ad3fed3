/*
 * Checks who hears an event once an owner goes away or a handler fails, and that a runtime keeps a
 * single instance of a service. A subscription made with a component's lifetime stops with that
 * component, and an engine notification carries on past a handler that throws.
 */
#include <gtest/gtest.h>

#include "engine/base/Event.h"
#include "tests/engine/core/CoreFixture.h"

namespace enginetest {
namespace {

class EventOwnerTest : public CoreTest {};

TEST_F(EventOwnerTest, AHandlerWhoseOwnerWasDestroyedIsNeverCalled)
{
    start(0);
    engine::Event<int> event;
    Recorder& a = component<Recorder>("A");
    Recorder& b = component<Recorder>("B");
    int heardByA = 0;
    int heardByB = 0;
    event.subscribe([&heardByA](int) { ++heardByA; }, a.lifetime());
    event.subscribe([&heardByB](int) { ++heardByB; }, b.lifetime());

    world().destroy(a.object());
    event.raise(1); // asked, not yet carried out: already deaf
    frames(1);
    event.raise(2);

    EXPECT_EQ(heardByA, 0);
    EXPECT_EQ(heardByB, 2);
}

TEST_F(EventOwnerTest, EngineNotificationsGuardEachSubscriber)
{
    int reached = 0;
    // Both handlers must subscribe before start(0), because the scene loads and the notice is
    // raised inside that call.
    runtime().world().sceneLoaded.subscribe(
        [](const engine::SceneHandle&) { throw std::runtime_error("bad"); });
    runtime().world().sceneLoaded.subscribe([&reached](const engine::SceneHandle&) { ++reached; });
    start(0);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "bad"));
}

} // namespace
} // namespace enginetest

namespace enginetest {
namespace {

// The counts are static so that released can still be read after endRun has destroyed the
// instance.
struct Counter {
    explicit Counter(engine::Runtime& owner) : runtime(&owner) { ++made; }
    ~Counter() { ++released; }
    engine::Runtime* runtime;
    static inline int made = 0;
    static inline int released = 0;
};

TEST_F(EventOwnerTest, AServiceIsMadeOncePerRuntimeAndReleasedWithIt)
{
    Counter& first = runtime().service<Counter>();
    EXPECT_EQ(&first, &runtime().service<Counter>());
    EXPECT_EQ(first.runtime, &runtime());
    EXPECT_EQ(Counter::made, 1);
    endRun();
    EXPECT_EQ(Counter::released, 1);
}

} // namespace
} // namespace enginetest

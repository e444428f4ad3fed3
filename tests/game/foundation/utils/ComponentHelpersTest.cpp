/*
 * Checks the lifetime rules of singleton components and of objects kept across scene loads, and
 * how AsyncAwaiter::AwaitTask ends. The singleton tests count how often awake() runs and compare
 * addresses and object counts, which tells a surviving instance from one made anew. Destruction
 * and loads are followed by frames before the world is looked at. The awaiter cases each use a
 * completion source of their own, so no outcome carries over.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/TypeBuilder.h"
#include "engine/di/TypeName.h"
#include "engine/tasks/OperationCancelled.h"
#include "game/foundation/utils/extensions/AsyncAwaiter.h"
#include "game/foundation/utils/modules/CloudConfigManager.h"
#include "game/foundation/utils/modules/DontDestroyOnLoadBehaviour.h"
#include "game/foundation/utils/modules/Singleton.h"
#include "tests/game/foundation/utils/UtilsFixture.h"

namespace utilstest {

class TestSingleton : public Singleton<TestSingleton> {
public:
    void awake() override
    {
        // Counted before the base runs, so a duplicate that goes on to destroy its own object is
        // counted too.
        ++wakes;
        Singleton<TestSingleton>::awake();
    }
    // Static, so it adds up over all instances and would also run on from test to test; SetUp sets
    // it back to 0.
    static inline int wakes = 0;
};

void RegisterComponentHelpersTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<TestSingleton>(components, "TestSingleton");
}

namespace {

class ComponentHelpersTest : public UtilsTest {
protected:
    void SetUp() override
    {
        UtilsTest::SetUp();
        TestSingleton::wakes = 0;
    }
    void TearDown() override
    {
        // The instance is reached through the class and not through the fixture, so it is
        // destroyed here, ahead of the base teardown, instead of being left for the next test.
        TestSingleton::DestroyInstance();
        UtilsTest::TearDown();
    }
};

TEST_F(ComponentHelpersTest, TheSecondSingletonToWakeDestroysItsOwnObjectAndTheFirstSurvivesLoads)
{
    start(1);
    // Both authored objects wake, hence 2; the frame after this lets the second one's destruction
    // take effect.
    EXPECT_EQ(TestSingleton::wakes, 2);
    frames(1);
    EXPECT_TRUE(world().findObject("First"));
    EXPECT_FALSE(world().findObject("Second", true));
    TestSingleton& instance = TestSingleton::Instance();
    EXPECT_EQ(instance.object().name(), "First");
    EXPECT_TRUE(world().isSurvivor(instance.object()));

    // "Floor" shows that the new scene is there. The unchanged address below shows that "First"
    // was carried over and not made again under the same name.
    world().loadScene(2);
    frames(2);
    EXPECT_TRUE(world().findObject("Floor"));
    EXPECT_TRUE(world().findObject("First"));
    EXPECT_EQ(&TestSingleton::Instance(), &instance);
    EXPECT_EQ(world().findObjectsOfType<TestSingleton>().size(), 1u);
}

TEST_F(ComponentHelpersTest, InstanceMakesExactlyOneObjectNamedAfterTheType)
{
    start(0);
    // Nothing in this scene provides the singleton, so the first request makes it. Two requests
    // but one wake mean that the second only returned it.
    TestSingleton& made = TestSingleton::Instance();
    EXPECT_EQ(&TestSingleton::Instance(), &made);
    EXPECT_EQ(TestSingleton::wakes, 1);
    const std::string name = engine::typeName<TestSingleton>() + " (Singleton)";
    EXPECT_EQ(made.object().name(), name);
    EXPECT_TRUE(world().isSurvivor(made.object()));
    EXPECT_EQ(world().findObjectsOfType<TestSingleton>().size(), 1u);

    // Once destroyed, asking again makes a new one.
    TestSingleton::DestroyInstance();
    // The count is taken after a frame, once the destroyed object has left the world.
    frames(1);
    EXPECT_TRUE(world().findObjectsOfType<TestSingleton>().empty());
    TestSingleton& again = TestSingleton::Instance();
    EXPECT_EQ(world().findObjectsOfType<TestSingleton>().size(), 1u);
    EXPECT_EQ(again.object().name(), name);
}

TEST_F(ComponentHelpersTest, InstanceTakesAnActiveOneAlreadyInTheScene)
{
    start(0);
    engine::Ref<engine::Object> authored = world().createObject("Authored");
    engine::Ref<CloudConfigManager> existing = authored->addComponent<CloudConfigManager>();
    EXPECT_EQ(&CloudConfigManager::Instance(), existing.get());
    EXPECT_EQ(world().findObjectsOfType<CloudConfigManager>().size(), 1u);
    // The fixture's TearDown destroys only TestSingleton, so this singleton has to be ended by the
    // test that used it.
    CloudConfigManager::DestroyInstance();
}

TEST_F(ComponentHelpersTest, DontDestroyOnLoadKeepsItsObjectAcrossLoads)
{
    start(0);
    engine::Ref<engine::Object> kept = world().createObject("Kept");
    kept->addComponent<DontDestroyOnLoadBehaviour>();
    engine::Ref<engine::Object> dropped = world().createObject("Dropped");
    world().loadScene(2);
    frames(2);
    // A Ref tests false once its object is destroyed, so the two handles tell which object
    // outlived the load.
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST_F(ComponentHelpersTest, AwaitTaskEndsWithTheSourceOrThroughTheToken)
{
    start(0);
    {
        engine::CompletionSource<bool> tcs;
        engine::CancellationSource cts;
        engine::Task<void> waiting = AsyncAwaiter::AwaitTask(tcs, cts.token());
        frames(2);
        EXPECT_FALSE(waiting.done());
        // The awaiting task is void: a source completed with false still ends it as succeeded, and
        // the value is not passed on.
        tcs.setResult(false);
        EXPECT_TRUE(waiting.succeeded());
    }
    {
        engine::CompletionSource<bool> tcs;
        engine::CancellationSource cts;
        engine::Task<void> waiting = AsyncAwaiter::AwaitTask(tcs, cts.token());
        // A cancel during the wait also completes the source, with true. Code that shares the
        // source thus sees a normal result and cannot tell it from a real one.
        cts.cancel();
        EXPECT_TRUE(waiting.succeeded());
        EXPECT_TRUE(tcs.task().succeeded());
        EXPECT_TRUE(tcs.task().result());
    }
    {
        // Already cancelled: it ends at once and leaves the source alone.
        engine::CompletionSource<bool> tcs;
        engine::CancellationSource cts;
        cts.cancel();
        engine::Task<void> waiting = AsyncAwaiter::AwaitTask(tcs, cts.token());
        EXPECT_TRUE(waiting.succeeded());
        EXPECT_FALSE(tcs.isCompleted());
    }
    {
        engine::CompletionSource<bool> tcs;
        engine::Task<void> waiting = AsyncAwaiter::AwaitTask(tcs, {});
        // An error is not swallowed like a cancel: it fails the awaiting task, and reading the
        // result throws it again.
        tcs.setException(std::make_exception_ptr(std::runtime_error("source failed")));
        EXPECT_TRUE(waiting.failed());
        EXPECT_THROW(waiting.result(), std::runtime_error);
    }
}

} // namespace
} // namespace utilstest

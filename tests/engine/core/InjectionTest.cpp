/*
 * Checks that the container's services reach components through the fields they describe, before
 * those components wake. ClockComponent is a service built from a template and living in the
 * world, Counter is a plain object, and ServiceClient records in awake what it was given. Bindings
 * must be made before start(3), since loading that scene injects and wakes the client.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeBuilder.h"
#include "engine/di/Container.h"
#include "tests/engine/core/CoreFixture.h"

namespace enginetest {
namespace {

class IClock {
public:
    virtual ~IClock() = default;
    virtual int now() const = 0;
};

class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int next() = 0;
};

class IMissing {
public:
    virtual ~IMissing() = default;
};

// A service made from a template: a component living as a survivor.
class ClockComponent : public engine::Component, public IClock {
public:
    void awake() override { Journal::add("clock awake"); }
    int now() const override { return 42; }
};

class Counter : public ICounter {
public:
    int next() override { return ++count_; }

private:
    int count_ = 0;
};

class ServiceClient : public engine::Component {
public:
    // Names the fields for the container to fill. A required service that is unbound is logged as
    // an error, while the optional one may stay null.
    static void describe(engine::TypeBuilder<ServiceClient>& type)
    {
        type.inject(&ServiceClient::clock)
            .inject(&ServiceClient::counter)
            .injectOptional(&ServiceClient::missing);
    }

    // Reads the fields at once, so it depends on injection having come first. A null clock gets
    // its own line and a null counter gives -1, so a failed injection shows in the test and does
    // not crash it.
    void awake() override
    {
        Journal::add(clock ? "client sees clock " + std::to_string(clock->now()) : "client without clock");
        counted = counter ? counter->next() : -1;
    }

    std::shared_ptr<IClock> clock;
    std::shared_ptr<ICounter> counter;
    std::shared_ptr<IMissing> missing;
    int counted = 0;
};

class InjectionTest : public CoreTest {
protected:
    void bindServices()
    {
        engine::Container& container = runtime().container();
        container.bind<IClock>().toTemplateComponent<ClockComponent>("templates/clock-service.json").eager();
        container.bind<ICounter>().to<Counter>();
    }
};

TEST_F(InjectionTest, ServicesAreInjectedBeforeWakeAsSingleInstances)
{
    bindServices();
    start(3);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"clock awake", "client sees clock 42"}));

    ServiceClient& first = component<ServiceClient>("Client");
    engine::Ref<engine::Object> second = world().createObject("Second client");
    engine::Ref<ServiceClient> added = second->addComponent<ServiceClient>();
    EXPECT_EQ(first.clock, added->clock);
    EXPECT_EQ(first.clock, runtime().container().resolve<IClock>());
    // Each client calls next() once in its awake: the scene's client gets 1 and the added one 2,
    // where separate counters would give 1 twice.
    EXPECT_EQ(first.counted, 1);
    EXPECT_EQ(added->counted, 2) << "one counter serves both";
    EXPECT_EQ(first.missing, nullptr);
}

TEST_F(InjectionTest, TemplateServicesSurviveSceneLoads)
{
    bindServices();
    start(3);
    engine::Ref<engine::Object> service = world().findObject("ClockService");
    ASSERT_TRUE(service);
    EXPECT_TRUE(world().isSurvivor(*service));
    world().loadScene(0);
    // The load is carried out at the end of this frame; the handle would read absent if the
    // service had gone with the old scene.
    frames(1);
    EXPECT_TRUE(service);
}

TEST_F(InjectionTest, ATemplateBindingMayNameAnInterfaceItsComponentImplements)
{
    runtime().container().bind<IClock>().toTemplateComponent<IClock>("templates/clock-service.json");
    runtime().container().bind<ICounter>().to<Counter>();
    start(3);
    const std::shared_ptr<IClock> clock = runtime().container().resolve<IClock>();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->now(), 42);
    // The resolved interface is the very component on the world's object, not a second instance.
    EXPECT_EQ(dynamic_cast<ClockComponent*>(clock.get()),
              world().findObject("ClockService")->getComponent<ClockComponent>().get());
}

TEST_F(InjectionTest, AnUnboundRequiredServiceIsAnErrorNamingTheType)
{
    start(3);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "IClock"));
    // The client still wakes after the failed injection, with its clock null.
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"client without clock"}));
}

} // namespace

// Stands outside the unnamed namespace so that another source file can call it, while the
// component types stay local to this one.
void RegisterInjectionTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<ClockComponent>(components, "ClockComponent");
    engine::registerComponent<ServiceClient>(components, "ServiceClient");
}

} // namespace enginetest

/*
 * Tests the Container from binding to destruction: which object a request gets, when that object
 * is made, and what the error says when it cannot be. Small local types play the services; some
 * count or log their construction, so the tests can tell one shared instance from several and
 * check the order of making and releasing. Failing requests are caught as ContainerError and
 * compared by parts of their message, with typeName supplying the readable type names. Template
 * components come from a hook that a test installs before resolving.
 */
#include "engine/di/Container.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct IAudio {
    virtual ~IAudio() = default;
    virtual int volume() const = 0;
};

struct ISaves {
    virtual ~ISaves() = default;
    virtual std::string slot() const = 0;
};

// Comes first so that neither interface starts at the object's address:
// a cast that skipped the pointer adjustment would give a wrong address.
struct Padding {
    virtual ~Padding() = default;
    long padding[3] = {};
};

class Service : public Padding, public IAudio, public ISaves {
public:
    explicit Service(const std::shared_ptr<int>& made = nullptr)
    {
        // Counting is optional: with the default null pointer nothing is counted. Tests that pass
        // a counter can prove that several requests were served by one construction.
        if (made) {
            ++*made;
        }
    }
    int volume() const override { return 7; }
    std::string slot() const override { return "slot-a"; }
};

// Uses the aliasing constructor with an empty owner: the result holds target's address but has no
// control block, so it never deletes anything. Target must outlive every copy, and the callers
// here pass a Service on the test's own stack.
std::shared_ptr<void> notOwning(void* target)
{
    return std::shared_ptr<void>(std::shared_ptr<void>(), target);
}

// Every binding kind serves one instance to all its interfaces, each at the
// address of its own subobject.
TEST(Container, OneInstanceServesEveryInterfaceOfItsBinding)
{
    // One way of binding Service to the same three types. Factories and instances ignore
    // sceneComponent, which only the template kind hands out.
    struct Kind {
        const char* name;
        std::function<void(Container&, std::shared_ptr<int> made, Service& sceneComponent)> bind;
    };
    const std::vector<Kind> kinds = {
        {"plain class", [](Container& c, const std::shared_ptr<int>& made,
                           Service&) { c.bind<IAudio, ISaves, Service>().to<Service>(made); }},
        {"factory",
         [](Container& c, const std::shared_ptr<int>& made, Service&) {
             c.bind<IAudio, ISaves, Service>().toFactory(
                 [made](Container&) { return std::make_shared<Service>(made); });
         }},
        {"instance",
         [](Container& c, const std::shared_ptr<int>& made, Service&) {
             c.bind<IAudio, ISaves, Service>().toInstance(std::make_shared<Service>(made));
         }},
        {"template component",
         [](Container& c, const std::shared_ptr<int>& made, Service& sceneComponent) {
             // The scene component already exists, so the hook counts the times it is asked
             // instead of constructions. It returns the address of the whole Service as a void
             // pointer; the container has to treat it as a Service before converting it to IAudio
             // or ISaves, since Padding puts both at other addresses.
             c.setTemplateFactory([made, &sceneComponent](const std::string&, const TemplateComponentMatch&,
                                                          const std::string&) {
                 ++*made;
                 return notOwning(&sceneComponent);
             });
             c.bind<IAudio, ISaves, Service>().toTemplateComponent<Service>("templates/Audio.json");
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Declared before the container, and so destroyed after it: the template binding keeps a
        // pointer to this object without owning it.
        Service sceneComponent;
        auto made = std::make_shared<int>(0);
        Container container;
        kind.bind(container, made, sceneComponent);

        const std::shared_ptr<IAudio> audio = container.resolve<IAudio>();
        const std::shared_ptr<ISaves> saves = container.resolve<ISaves>();
        const std::shared_ptr<Service> self = container.resolve<Service>();
        EXPECT_EQ(container.resolve<IAudio>(), audio);
        // Four requests through three types have been made by now, and still only one object, or
        // one call of the hook, is allowed.
        EXPECT_EQ(*made, 1);
        // The cast from Service applies the offset of the IAudio part, giving the address the
        // container must have handed out.
        EXPECT_EQ(audio.get(), static_cast<IAudio*>(self.get()));
        EXPECT_EQ(saves.get(), static_cast<ISaves*>(self.get()));
        // Compared as raw addresses, because two parts of one object lie at different places.
        // Equal values would mean that some pointer was not adjusted.
        EXPECT_NE(static_cast<void*>(audio.get()), static_cast<void*>(saves.get()));
        EXPECT_EQ(audio->volume(), 7);
        EXPECT_EQ(saves->slot(), "slot-a");

        // The erased form the component registry uses gives the same address.
        Resolver& resolver = container;
        // The erased result carries no static type, so it must already point at the ISaves part.
        // The address of the whole Service would be wrong for a caller that casts it back to
        // ISaves. The last argument, false, makes the request a required one.
        EXPECT_EQ(resolver.resolveErased(typeid(ISaves), "ISaves", false).get(),
                  static_cast<void*>(saves.get()));
    }
}

struct Clock {};
struct Settings {
    int volume = 3;
};
struct Listener {
    virtual ~Listener() = default;
};
struct FirstListener : Listener {};
struct SecondListener : Listener {};

class Mixer {
public:
    Mixer(std::shared_ptr<Clock> clock, std::shared_ptr<Settings> settings, std::string label)
        : clock_(std::move(clock)), settings_(std::move(settings)), label_(std::move(label))
    {
    }
    // Called by the container once the object exists; the binding does not mention it. The
    // parameter types say what is wanted: a single shared_ptr for one binding, a vector for all
    // bindings of Listener.
    void construct(std::shared_ptr<IAudio> audio, const std::vector<std::shared_ptr<Listener>>& listeners)
    {
        audio_ = std::move(audio);
        listeners_ = listeners;
    }

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Settings> settings_;
    std::string label_;
    std::shared_ptr<IAudio> audio_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

TEST(Container, PlainClassTakesBindingsGivenArgumentsAndConstruct)
{
    Container container;
    auto settings = std::make_shared<Settings>();
    container.bindSelf<Clock>();
    container.bind<Settings>().toInstance(settings);
    container.bind<IAudio>().to<Service>();
    container.bind<Listener>().to<FirstListener>();
    container.bind<Listener>().to<SecondListener>();
    // Clock and Settings are resolved and passed first, then the given string follows, which
    // matches the constructor's order of clock, settings and label. The audio and the listeners
    // are not listed, as they arrive through construct.
    container.bind<Mixer>().to<Mixer, Clock, Settings>(std::string("music"));

    const std::shared_ptr<Mixer> mixer = container.resolve<Mixer>();
    EXPECT_EQ(mixer->clock_, container.resolve<Clock>());
    EXPECT_EQ(mixer->settings_, settings);
    EXPECT_EQ(mixer->label_, "music");
    EXPECT_EQ(mixer->audio_, container.resolve<IAudio>());
    ASSERT_EQ(mixer->listeners_.size(), 2u);
    // The list keeps binding order, so FirstListener, bound first, is at index 0.
    EXPECT_NE(dynamic_cast<FirstListener*>(mixer->listeners_[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<SecondListener*>(mixer->listeners_[1].get()), nullptr);

    // A factory injects its object's construct method itself.
    struct Late {
        void construct(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
        std::shared_ptr<Clock> clock_;
    };
    container.bind<Late>().toFactory([](Container& c) {
        auto late = std::make_shared<Late>();
        // The signature of construct tells injectInto to resolve a Clock, so the factory need not
        // name it.
        c.injectInto(*late, &Late::construct);
        return late;
    });
    EXPECT_EQ(container.resolve<Late>()->clock_, container.resolve<Clock>());
}

using CreationLog = std::shared_ptr<std::vector<std::string>>;

// Logs its name when made and the name with "~" when destroyed. It shares ownership of the log, so
// the list is still there for the destructor however late that runs.
struct Recorded {
    Recorded(CreationLog log, std::string name) : log_(std::move(log)), name_(std::move(name))
    {
        // Has to use the members: both parameters were moved from in the initialiser list, and log
        // would be null here.
        log_->push_back(name_);
    }
    ~Recorded() { log_->push_back("~" + name_); }
    CreationLog log_;
    std::string name_;
};
struct LazyOne : Recorded {
    explicit LazyOne(CreationLog log) : Recorded(std::move(log), "LazyOne") {}
};
struct EagerFirst : Recorded {
    explicit EagerFirst(CreationLog log) : Recorded(std::move(log), "EagerFirst") {}
};
struct LazyDependency : Recorded {
    explicit LazyDependency(CreationLog log) : Recorded(std::move(log), "LazyDependency") {}
};
struct EagerSecond : Recorded {
    EagerSecond(std::shared_ptr<LazyDependency> dependency, CreationLog log)
        : Recorded(std::move(log), "EagerSecond"), dependency_(std::move(dependency))
    {
    }
    // Released before the Recorded base writes "~EagerSecond", because members of a derived class
    // go before its base. The test expects "~LazyDependency" after that entry, so the container
    // must still hold its own share at that moment.
    std::shared_ptr<LazyDependency> dependency_;
};
struct EagerResolvedEarly : Recorded {
    explicit EagerResolvedEarly(CreationLog log) : Recorded(std::move(log), "EagerResolvedEarly") {}
};

TEST(Container, LazyIsMadeOnFirstRequestEagerAtBuildInBindingOrder)
{
    auto log = std::make_shared<std::vector<std::string>>();
    {
        Container container;
        container.bind<LazyOne>().to<LazyOne>(log);
        container.bind<EagerFirst>().to<EagerFirst>(log).eager();
        container.bind<LazyDependency>().to<LazyDependency>(log).lazy();
        container.bind<EagerSecond>().to<EagerSecond, LazyDependency>(log).eager();
        container.bind<EagerResolvedEarly>().to<EagerResolvedEarly>(log).eager();
        EXPECT_TRUE(log->empty());

        // Bound last but requested by hand before the eager pass, so it heads the log and must not
        // be made again by that pass.
        container.resolve<EagerResolvedEarly>();
        EXPECT_EQ(*log, (std::vector<std::string>{"EagerResolvedEarly"}));

        // The lazy dependency of an eager binding is made when that binding needs it.
        container.createEagerInstances();
        // The repeated call must add nothing, since every eager binding has its instance by then.
        container.createEagerInstances();
        // After the early one, EagerFirst comes next in binding order. EagerSecond then asks for
        // LazyDependency, whose entry comes first because a dependency is complete before the
        // constructor that takes it runs. LazyOne, though bound before all of them, is still
        // absent.
        EXPECT_EQ(*log, (std::vector<std::string>{"EagerResolvedEarly", "EagerFirst", "LazyDependency",
                                                  "EagerSecond"}));

        container.resolve<LazyOne>();
        EXPECT_EQ(log->back(), "LazyOne");
        // Leaves only the entries written when the container goes out of scope.
        log->clear();
    }
    // Released in the reverse of the order they were made in.
    EXPECT_EQ(*log, (std::vector<std::string>{"~LazyOne", "~EagerSecond", "~LazyDependency", "~EagerFirst",
                                              "~EagerResolvedEarly"}));
}

struct IUnbound {
    virtual ~IUnbound() = default;
};
struct Other {};

TEST(Container, SeveralBindingsFormAnOrderedListAndCannotBeResolvedSingly)
{
    Container container;
    auto third = std::make_shared<FirstListener>();
    container.bind<Listener>().to<FirstListener>();
    // Bound under two types at once, so it is one of three for Listener but the only one for
    // SecondListener, and can be resolved singly under that name.
    container.bind<Listener, SecondListener>().to<SecondListener>();
    container.bind<Listener>().toInstance(third);

    const std::vector<std::shared_ptr<Listener>> all = container.resolveAll<Listener>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(dynamic_cast<FirstListener*>(all[0].get()), nullptr);
    EXPECT_EQ(all[1], container.resolve<SecondListener>());
    EXPECT_EQ(all[2], third);
    // Vectors of shared_ptr compare by address, so this proves that a second request returns the
    // same three instances in the same order.
    EXPECT_EQ(container.resolveAll<Listener>(), all);

    // Optional excuses a missing binding, not an ambiguous one: with three candidates both forms
    // must throw rather than pick one or return null.
    for (const bool optional : {false, true}) {
        SCOPED_TRACE(optional ? "optional" : "required");
        try {
            container.resolveErased(typeid(Listener), typeName<Listener>(), optional);
            ADD_FAILURE() << "a list resolved singly";
        } catch (const ContainerError& error) {
            EXPECT_THAT(error.what(), HasSubstr(typeName<Listener>() + " has 3 bindings"));
        }
    }

    EXPECT_TRUE(container.hasBinding<Listener>());
    EXPECT_TRUE(container.hasBinding<SecondListener>());
    EXPECT_FALSE(container.hasBinding<IUnbound>());
    // An unbound type gives an empty list, not an error, unlike a single required request.
    EXPECT_TRUE(container.resolveAll<IUnbound>().empty());
}

struct NeedsUnbound {
    explicit NeedsUnbound(const std::shared_ptr<IUnbound>&) {}
};

TEST(Container, UnboundRequiredIsAnErrorNamingTheTypeOptionalIsNull)
{
    Container container;
    EXPECT_EQ(container.tryResolve<IUnbound>(), nullptr);
    Resolver& resolver = container;
    EXPECT_EQ(resolver.resolveErased(typeid(IUnbound), "IUnbound", true), nullptr);

    try {
        container.resolve<IUnbound>();
        ADD_FAILURE() << "an unbound type resolved";
    } catch (const ContainerError& error) {
        // Readable, not mangled.
        EXPECT_THAT(error.what(), HasSubstr("no binding for engine::(anonymous namespace)::IUnbound"));
    }

    // Met while making another binding: the message names who needed it.
    container.bind<NeedsUnbound>().to<NeedsUnbound, IUnbound>();
    try {
        container.resolve<NeedsUnbound>();
        ADD_FAILURE() << "a binding with an unbound dependency was made";
    } catch (const ContainerError& error) {
        EXPECT_THAT(error.what(), HasSubstr("no binding for " + typeName<IUnbound>() + " (while making " +
                                            typeName<NeedsUnbound>() + ")"));
    }
}

// Forward declarations are enough, because the constructors only take references to shared_ptr and
// never touch the type pointed to.
struct CycleB;
struct CycleC;
struct CycleA {
    explicit CycleA(const std::shared_ptr<CycleB>&) {}
};
struct CycleB {
    explicit CycleB(const std::shared_ptr<CycleC>&) {}
};
struct CycleC {
    explicit CycleC(const std::shared_ptr<CycleA>&) {}
};

TEST(Container, CycleIsAnErrorNamingTheChainAndLeavesTheContainerUsable)
{
    Container container;
    container.bind<CycleA>().to<CycleA, CycleB>();
    container.bind<CycleB>().to<CycleB, CycleC>();
    container.bind<CycleC>().to<CycleC, CycleA>();
    // Takes no part in the cycle; resolving it at the end shows that the failures did not spoil
    // other bindings.
    container.bind<Clock>().toSelf();

    const std::string chain = typeName<CycleA>() + " -> " + typeName<CycleB>() + " -> " + typeName<CycleC>() +
                              " -> " + typeName<CycleA>();
    // The second attempt must give the same chain, starting and ending at CycleA. A mark left over
    // from the first failed attempt could change where the cycle seems to begin.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            container.resolve<CycleA>();
            ADD_FAILURE() << "a cycle was made";
        } catch (const ContainerError& error) {
            EXPECT_THAT(error.what(), HasSubstr("dependency cycle: " + chain));
            // The chain already says who needed whom, so the bindings the error passes through
            // must not add their own note to it.
            EXPECT_THAT(error.what(), Not(HasSubstr("while making")));
        }
    }
    EXPECT_NE(container.resolve<Clock>(), nullptr);
}

TEST(Container, FailedMakeIsReportedAndRetriedOnTheNextRequest)
{
    Container container;
    int calls = 0;
    // Throws on the first call only. A failed make must not be remembered as the result, so the
    // second request calls the factory again and calls ends at 2.
    container.bind<Settings>().toFactory([&calls](Container&) {
        if (++calls == 1) {
            throw std::runtime_error("settings file locked");
        }
        return std::make_shared<Settings>();
    });
    // Returns null without throwing, which counts as a failed make too: resolve must throw instead
    // of passing the null on.
    container.bind<Clock>().toFactory([](Container&) { return std::shared_ptr<Clock>(); });
    // Names a type but no way to make it. The statement is accepted as it stands, and
    // createEagerInstances reports it although the binding is not eager.
    container.bind<Other>();

    try {
        container.resolve<Settings>();
        ADD_FAILURE() << "a failing factory gave an instance";
    } catch (const ContainerError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("making " + typeName<Settings>() + " failed: settings file locked"));
    }
    EXPECT_NE(container.resolve<Settings>(), nullptr);
    EXPECT_EQ(calls, 2);

    EXPECT_THROW(container.resolve<Clock>(), ContainerError);
    try {
        container.createEagerInstances();
        ADD_FAILURE() << "a binding without a target passed the build";
    } catch (const ContainerError& error) {
        EXPECT_THAT(error.what(), HasSubstr("the binding of " + typeName<Other>() + " has no target"));
    }
}

TEST(Container, TemplateComponentComesFromTheHookOnce)
{
    struct Call {
        std::string path;
        std::type_index type;
        std::string typeName;
    };
    std::vector<Call> calls;
    Service sceneComponent;
    Container container;
    // The hook captures calls and sceneComponent by reference; both are declared before the
    // container and so outlive it.
    container.setTemplateFactory([&](const std::string& path, const TemplateComponentMatch& match,
                                     const std::string& name) -> std::shared_ptr<void> {
        calls.push_back({path, match.type, name});
        return notOwning(&sceneComponent);
    });
    // Only ISaves is bound, yet the hook must be asked for the concrete Service, which is what the
    // recorded type and name are compared with.
    container.bind<ISaves>().toTemplateComponent<Service>("templates/SaveSystem.json").eager();
    container.createEagerInstances();

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, "templates/SaveSystem.json");
    EXPECT_EQ(calls[0].type, std::type_index(typeid(Service)));
    EXPECT_EQ(calls[0].typeName, typeName<Service>());
    EXPECT_EQ(container.resolve<ISaves>().get(), static_cast<ISaves*>(&sceneComponent));
    // Still one call: the resolve above got the instance made in the eager pass and did not ask
    // the hook again.
    EXPECT_EQ(calls.size(), 1u);
}

TEST(Container, MissingTemplateIsAnErrorNamingPathAndType)
{
    struct Case {
        const char* name;
        TemplateComponentFactory hook;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"hook throws",
         [](const std::string&, const TemplateComponentMatch&, const std::string&) -> std::shared_ptr<void> {
             throw std::runtime_error("no such file");
         },
         "could not be instantiated: no such file"},
        {"hook gives null",
         [](const std::string&, const TemplateComponentMatch&, const std::string&) {
             return std::shared_ptr<void>();
         },
         "has no component"},
        {"no hook", nullptr, "no template factory"},
    };
    // Each way of failing gets its own container, and every message must carry the template path
    // and the wanted class. That class is Service, although the request was for IAudio.
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Container container;
        container.setTemplateFactory(testCase.hook);
        container.bind<IAudio>().toTemplateComponent<Service>("templates/Missing.json");
        try {
            container.resolve<IAudio>();
            ADD_FAILURE() << "a missing template gave an instance";
        } catch (const ContainerError& error) {
            EXPECT_THAT(error.what(), HasSubstr(testCase.expected));
            EXPECT_THAT(error.what(), HasSubstr("'templates/Missing.json'"));
            EXPECT_THAT(error.what(), HasSubstr(typeName<Service>()));
        }
    }
}

} // namespace
} // namespace engine

/*
 * Checks the order and number of the callbacks that objects get as scenes load, templates are
 * copied, objects are switched on and off, and things are destroyed. Recorder components write a
 * line to the Journal for their callbacks, and the tests compare those lines or their positions.
 * Wakes and enables happen inside the call that causes them, starts wait for a frame, and destroys
 * and scene loads are carried out at the end of a frame, so many tests run frames(1) before they
 * look. Scenes that fail to build must leave the current one untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/StaticInstance.h"
#include "engine/core/Template.h"
#include "engine/core/TypeBuilder.h"
#include "tests/engine/core/CoreFixture.h"

namespace enginetest {
namespace {

using engine::Ref;

// Claims a static slot in its wake, as the game's managers do.
class Manager : public engine::Component {
public:
    // Static, so it outlives the component it points at; it has to read absent once that component
    // is destroyed.
    static inline engine::StaticInstance<Manager> instance{engine::InstancePolicy::LastWins};
    void awake() override { instance.claim(*this); }
    void onDestroy() override { instance.release(*this); }
};

// Gives up its whole object when another holder already has the slot, so adding a second one to an
// object removes that object too.
class Singleton : public engine::Component {
public:
    static inline engine::StaticInstance<Singleton> instance{engine::InstancePolicy::FirstWins};
    void awake() override
    {
        if (!instance.claim(*this)) {
            world().destroy(object());
        }
    }
};

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, EveryWakeOfALoadedSceneComesBeforeTheNotificationAndEveryStart)
{
    // Subscribed before start(0), because the scene loads inside that call and the notice would be
    // missed afterwards.
    runtime().world().sceneLoaded.subscribe(
        [](const engine::SceneHandle& scene) { Journal::add("loaded:" + scene.name); });
    start(0);
    EXPECT_TRUE(Journal::withPrefix("start").empty()) << "starts wait for the first frame";
    frames(1);

    const int loaded = Journal::indexOf("loaded:First");
    // indexOf gives -1 for a line that is absent. Without this check a missing notice would let
    // every comparison with the starts below pass.
    ASSERT_GE(loaded, 0);
    for (const std::string& line : Journal::withPrefix("awake")) {
        EXPECT_LT(Journal::indexOf(line), loaded) << line;
    }
    for (const std::string& line : Journal::withPrefix("start")) {
        EXPECT_GT(Journal::indexOf(line), loaded) << line;
    }
    // Execution priority first, then hierarchy pre-order and component order.
    EXPECT_EQ(Journal::withPrefix("awake"),
              (std::vector<std::string>{"awake:Early", "awake:A", "awake:A1", "awake:B"}));
    EXPECT_EQ(Journal::lines().front(), "awake:Early");
    EXPECT_EQ(Journal::lines()[1], "enable:Early") << "each component's enable follows its own wake";
    EXPECT_EQ(Journal::indexOf("awake:Hidden"), -1) << "an inactive object does not wake";
    EXPECT_TRUE(log_.contains("scene loaded: 0 First"));
}

TEST_F(LifecycleTest, AuthoredValuesAndReferencesAreSetBeforeWake)
{
    start(0);
    // A1's partner is set in the scene file and points at another object of the same scene, B.
    Recorder& a1 = component<Recorder>("A1");
    ASSERT_TRUE(a1.partner);
    EXPECT_EQ(a1.partner->name(), "B");
    engine::Object& b = object("B");
    EXPECT_EQ(b.tag(), "Player");
    EXPECT_EQ(b.layer(), 8);
    EXPECT_NEAR(b.transform().position().y, 2.0f, 1e-6f);
    EXPECT_NEAR(b.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(LifecycleTest, InstantiateWakesAndEnablesInsideTheCallAndStartsNextFrame)
{
    start(0);
    frames(1);
    Journal::clear();
    // The copy is active, so both of its recorders wake and enable before instantiate returns; no
    // start line may appear yet.
    Ref<engine::Object> copy = world().instantiate("templates/pair.json");
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"awake:P", "enable:P", "awake:Q", "enable:Q"}));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Pair");
    Ref<engine::Object> inner = copy->findChild("Inner");
    ASSERT_TRUE(inner);
    // Inner's partner is the root of the template. It must be this copy's root, or several copies
    // would share one target.
    EXPECT_EQ(inner->getComponent<Recorder>()->partner, copy)
        << "references inside a copy point into the copy";
    frames(1);
    EXPECT_GE(Journal::indexOf("start:P"), 0);
}

// One way of taking A and its child A1 down. The name becomes the test's suffix, and expected is
// the whole Journal, so an extra line fails as well as a missing one.
struct TeardownCase {
    const char* name;
    bool deactivateFirst;
    bool destroy;
    std::vector<std::string> expected;
};

class TeardownOrderTest : public LifecycleTest, public ::testing::WithParamInterface<TeardownCase> {};

// Parents come before children within a pass, and the disable pass is complete before the first
// destroy line.
TEST_P(TeardownOrderTest, DisableAndDestroyComeInPreOrderPasses)
{
    const TeardownCase& scenario = GetParam();
    start(0);
    frames(1);
    Journal::clear();
    engine::Object& a = object("A");
    if (scenario.deactivateFirst) {
        a.setActive(false);
    }
    if (scenario.destroy) {
        world().destroy(a);
        // The destroy is only a request until the frame ends, so without this frame no destroy
        // line would be there to compare.
        frames(1);
    }
    EXPECT_EQ(Journal::lines(), scenario.expected);
}

// Destroying gives the same four lines whether or not A was switched off first. In DestroyInactive
// the two disables come from setActive(false), and the destroy then adds only destroy:A and
// destroy:A1, so nothing is disabled twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeardownOrderTest,
    ::testing::Values(
        TeardownCase{"Deactivate", true, false, {"disable:A", "disable:A1"}},
        TeardownCase{"DestroyActive", false, true, {"disable:A", "disable:A1", "destroy:A", "destroy:A1"}},
        TeardownCase{"DestroyInactive", true, true, {"disable:A", "disable:A1", "destroy:A", "destroy:A1"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LifecycleTest, AnObjectThatNeverWokeGetsNoCallbacksAndWakesOnFirstActivation)
{
    start(0);
    frames(1);
    Journal::clear();
    // Hidden is inactive in the scene and so has not woken; its destruction gives neither a
    // disable nor a destroy line.
    world().destroy(object("Hidden"));
    frames(1);
    EXPECT_TRUE(Journal::lines().empty());

    Ref<engine::Object> copy = world().instantiate("templates/pair.json");
    copy->setActive(false);
    // The pair woke inside instantiate and was then disabled. Clearing those lines leaves only
    // what the reactivation causes: enables, with no second wake.
    Journal::clear();
    copy->setActive(true);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"enable:P", "enable:Q"}));
}

TEST_F(LifecycleTest, ReactivationWakesOnceAndEnablesAgain)
{
    start(0);
    engine::Object& hidden = object("Hidden");
    // On, off, on gives one wake, two enables and one disable. The start is still pending through
    // all of it and comes once, in the frame that follows.
    hidden.setActive(true);
    hidden.setActive(false);
    hidden.setActive(true);
    EXPECT_EQ(Journal::withPrefix("awake:Hidden").size(), 1u);
    EXPECT_EQ(Journal::withPrefix("enable:Hidden").size(), 2u);
    EXPECT_EQ(Journal::withPrefix("disable:Hidden").size(), 1u);
    frames(1);
    EXPECT_EQ(Journal::withPrefix("start:Hidden").size(), 1u);
}

TEST_F(LifecycleTest, DestroyedObjectsReadAbsentThroughEveryHandleAndStaticInstance)
{
    start(0);
    frames(1);
    engine::Object& b = object("B");
    Ref<engine::Object> objectRef = b.ref();
    Ref<Recorder> componentRef = b.getComponent<Recorder>();
    // A handle to the base type, converted from the derived one, has to notice the destruction as
    // well.
    Ref<engine::Component> baseRef = componentRef;
    Ref<Manager> manager = b.addComponent<Manager>();
    // Confirms that the slot was really taken, since an instance that was never claimed would also
    // read absent below.
    ASSERT_EQ(Manager::instance.get(), manager.get());

    world().destroy(b);
    EXPECT_TRUE(objectRef) << "a destroy is carried out at the end of the frame";
    frames(1);

    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(baseRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    EXPECT_FALSE(Manager::instance);
    EXPECT_EQ(Manager::instance.get(), nullptr);
    // Going through a dead handle throws, where a raw pointer would be left dangling; get()
    // returns null instead.
    EXPECT_THROW((void)componentRef->label, engine::DestroyedObjectError);
    EXPECT_FALSE(world().findObject("B"));
    EXPECT_FALSE(component<Recorder>("A1").partner) << "an authored reference to it reads absent too";
}

TEST_F(LifecycleTest, FirstWinsInstanceKeepsTheHolderAndTheNewcomerGoes)
{
    start(0);
    Ref<Singleton> first = object("A").addComponent<Singleton>();
    // The slot is held by A's Singleton, so this one asks in its awake for B to be destroyed. The
    // call still returns a handle, which reads absent after the frame.
    Ref<Singleton> second = object("B").addComponent<Singleton>();
    frames(1);
    EXPECT_EQ(Singleton::instance.get(), first.get());
    EXPECT_FALSE(second);
    EXPECT_FALSE(world().findObject("B"));
}

// The component is disabled after its wake but before its first frame, so its start is held back,
// not lost. After two idle frames it starts and updates within the same frame, which gives exactly
// one update.
TEST_F(LifecycleTest, DisabledComponentsGetNoUpdatesAndStartOnTheirFirstEnable)
{
    start(0);
    Recorder& a = component<Recorder>("A");
    a.setEnabled(false);
    frames(2);
    EXPECT_EQ(Journal::indexOf("start:A"), -1);
    EXPECT_EQ(a.updates, 0);
    a.setEnabled(true);
    frames(1);
    EXPECT_GE(Journal::indexOf("start:A"), 0);
    EXPECT_EQ(a.updates, 1);
}

TEST_F(LifecycleTest, ALoadReplacesTheSceneButSurvivorsStay)
{
    start(0);
    frames(1);
    engine::Object& b = object("B");
    world().keepAcrossLoads(b);
    Ref<engine::Object> survivor = b.ref();
    Ref<engine::Object> child = object("A1").ref();
    // A1 is a child of A, so the request is refused with a warning and A1 goes away with the old
    // scene.
    world().keepAcrossLoads(*child);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "root objects only"));

    world().loadScene(1);
    EXPECT_EQ(world().activeScene().index, 0) << "loads happen at the end of the frame";
    // Cleared after the request and before the frame, so the Journal holds only what the load
    // itself causes.
    Journal::clear();
    frames(1);

    EXPECT_EQ(world().activeScene().name, "Second");
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(child);
    // The old scene is torn down before the first object of the new one wakes.
    EXPECT_LT(Journal::indexOf("destroy:A"), Journal::indexOf("awake:C"));
    EXPECT_EQ(Journal::indexOf("destroy:B"), -1);
    EXPECT_TRUE(log_.contains("scene loaded: 1 Second"));
}

// Listens to sceneClosing over one load that fails and one that works. The notice may come only
// when the next scene is sure to replace this one.
TEST_F(LifecycleTest, TheClosingNoticeComesWithTheOldSceneStandingAndOnlyWhenTheNextOneBuilt)
{
    start(0);
    Ref<engine::Object> a = object("A").ref();
    std::vector<std::string> closing;
    world().sceneClosing.subscribe([&](const engine::SceneHandle& scene) {
        // The handle a is read during the notice, so the text tells whether the old scene's
        // objects were still alive at that moment.
        closing.push_back(scene.name + (a ? " with A standing" : " without A"));
    });

    // Scene 2 has a bad field and cannot be built, so the scene in place is not closing.
    world().loadScene(2);
    frames(1);
    EXPECT_TRUE(closing.empty()) << "a scene file that fails leaves the scene open";

    world().loadScene(1);
    frames(1);
    EXPECT_EQ(closing, (std::vector<std::string>{"First with A standing"}));
    EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, SceneRequestsLastWinsUnknownIndexIsRefused)
{
    start(0);
    // An index that does not exist is refused in the call itself; the error is there before a
    // frame has run.
    world().loadScene(99);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "99"));
    world().loadScene(1);
    // Replaces the pending request for scene 1, with a warning, so only scene 3 is loaded at the
    // end of the frame.
    world().loadScene(3);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "loading 3 instead"));
    frames(1);
    EXPECT_EQ(world().activeScene().index, 3);
}

TEST_F(LifecycleTest, ABadSceneFileNamesFileObjectAndFieldAndTheSceneStays)
{
    start(0);
    world().loadScene(2);
    frames(1);
    EXPECT_EQ(world().activeScene().index, 0);
    EXPECT_TRUE(world().findObject("A"));
    const std::vector<std::string> errors = log_.messages(engine::LogLevel::Error);
    // One fault gives one message, and that message must carry the file, the object's path, the
    // component and the field.
    ASSERT_EQ(errors.size(), 1u);
    for (const char* part : {"scenes/bad-field.json", "Root/Broken", "Recorder", "label"}) {
        EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0] << " lacks " << part;
    }
}

// The two objects point at each other across the files. Neither link could be filled by a single
// pass in order, since the first object is made before its partner exists.
TEST_F(LifecycleTest, AnIncludedPartsObjectsComeFirstAndReferToTheScenesAcrossFiles)
{
    start(4);
    EXPECT_EQ(Journal::indexOf("awake:FromPart"), 0) << "the part's objects are made before the scene's own";
    EXPECT_EQ(component<Recorder>("FromPart").partner.get(), &object("Own"));
    EXPECT_EQ(component<Recorder>("Own").partner.get(), &object("FromPart"));
}

TEST_F(LifecycleTest, ABadIncludeNamesThePartAndTheSceneStays)
{
    // The strings named for a scene must all appear in its one error, so that an author can find
    // the file at fault.
    const struct {
        int scene;
        std::vector<std::string> named;
    } cases[] = {
        {5, {"scenes/part-id-clash.json", "Clash", "id 1 is used twice (first in parts/shared.json)"}},
        {6, {"scenes/missing-part.json", "parts/absent.json", "no such content file"}},
        {7, {"scenes/not-a-part.json", "parts/bare.json", "only an \"objects\" list"}},
    };
    start(0);
    for (const auto& bad : cases) {
        // Emptied for each case, or the count of one error below would include the earlier cases.
        log_.clear();
        world().loadScene(bad.scene);
        frames(1);
        EXPECT_EQ(world().activeScene().index, 0);
        const std::vector<std::string> errors = log_.messages(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << "scene " << bad.scene;
        for (const std::string& part : bad.named) {
            EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0] << " lacks " << part;
        }
    }
}

TEST_F(LifecycleTest, ACallbackThatThrowsIsLoggedAndTheOthersGoOn)
{
    // Throws in every update. It stays on its object after the first failure, so two frames log
    // two errors, while B's recorder still gets both of its updates.
    struct Thrower : engine::Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    start(0);
    object("A").addComponent<Thrower>();
    frames(2);
    EXPECT_EQ(log_.count(engine::LogLevel::Error), 2) << "one logged failure per frame";
    EXPECT_NE(log_.messages(engine::LogLevel::Error)[0].find("boom"), std::string::npos);
    EXPECT_EQ(component<Recorder>("B").updates, 2);
}

} // namespace
} // namespace enginetest

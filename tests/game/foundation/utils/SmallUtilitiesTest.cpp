/*
 * Tests a set of small, mostly independent helpers, from data structures and text functions to a
 * prefab factory. Most tests are plain TEST cases that build the helper locally and need no world.
 * The scene tests at the end start the fixture's world and instantiate templates holding the
 * components defined at the top, which RegisterSmallUtilitiesTestTypes() puts in the registry.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ContentLibrary.h"
#include "engine/core/TypeBuilder.h"
#include "engine/di/Container.h"
#include "game/foundation/utils/datastructures/CircularList.h"
#include "game/foundation/utils/datastructures/MethodReuniter.h"
#include "game/foundation/utils/datastructures/SerializedDictionary.h"
#include "game/foundation/utils/datastructures/Switch.h"
#include "game/foundation/utils/extensions/StringExtension.h"
#include "game/foundation/utils/modules/Encrypting.h"
#include "game/foundation/utils/modules/FactoryDI.h"
#include "game/foundation/utils/modules/MainCancellationTokenProvider.h"
#include "game/foundation/utils/modules/PersistentSettings.h"
#include "tests/game/foundation/utils/UtilsFixture.h"

namespace utilstest {

// Authored holder of a serialised dictionary (templates/dictionary.json).
class DictionaryHolder : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DictionaryHolder>& type)
    {
        type.field("entries", &DictionaryHolder::entries);
    }
    SerializedDictionary<std::string, int> entries;
};

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string greeting() const = 0;
};

class Greeter : public IGreeter {
public:
    std::string greeting() const override { return "hola"; }
};

// Made through the factory (templates/client.json): its service must be
// there when it wakes.
class FactoryClient : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FactoryClient>& type) { type.inject(&FactoryClient::greeter); }
    // Records whether the service was there at wake time: "nothing" means that injection came too
    // late or not at all.
    void awake() override { heardAtWake = greeter ? greeter->greeting() : "nothing"; }

    std::shared_ptr<IGreeter> greeter;
    std::string heardAtWake;
};

void RegisterSmallUtilitiesTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<DictionaryHolder>(components, "DictionaryHolder");
    engine::registerComponent<FactoryClient>(components, "FactoryClient");
}

namespace {

TEST(SwitchTest, TurningNotifiesEveryTimeButSettingAndMakingDoNot)
{
    Switch on = Switch::On();
    Switch off = Switch::Off();
    EXPECT_TRUE(on.State());
    EXPECT_FALSE(off.State());
    EXPECT_FALSE(Switch().State());

    std::vector<bool> heard;
    // Both TurnOn() calls notify although the switch is already on, and so does TurnOff() although
    // SetState(false) has already turned it off. SetState() adds nothing, so three values are
    // heard, not four.
    on.OnSwitch.subscribe([&](bool state) { heard.push_back(state); });
    on.TurnOn();
    on.TurnOn();
    on.SetState(false);
    EXPECT_FALSE(on.State());
    on.TurnOff();
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
}

TEST(CircularListTest, TheCursorWrapsAtBothEnds)
{
    struct Case {
        int start;
        const char* move;
        int element;
        int index;
    };
    // In a list of three, next from index 2 wraps to 0 (element 10) and previous from 0 wraps to 2
    // (element 12).
    const std::vector<Case> cases{
        {2, "next", 10, 0},    {0, "next", 11, 1},  {0, "previous", 12, 2}, {1, "previous", 10, 0},
        {1, "current", 11, 1}, {2, "reset", 10, 0}, {0, "end", 12, 2},
    };
    for (const Case& c : cases) {
        CircularList<int> list(std::vector<int>{10, 11, 12});
        list.SetIndex(c.start);
        const std::string move = c.move;
        int element = 0;
        if (move == "next") {
            element = list.Next();
        } else if (move == "previous") {
            element = list.Previous();
        } else if (move == "current") {
            element = list.Current();
        } else if (move == "reset") {
            list.Reset();
            element = list.Current();
        } else {
            // Takes "end" and also any misspelled move, so a new move needs its own branch above.
            list.MoveToEnd();
            element = list.Current();
        }
        EXPECT_EQ(element, c.element) << move << " from " << c.start;
        EXPECT_EQ(list.Index(), c.index) << move << " from " << c.start;
    }
}

TEST(CircularListTest, ItIsAListAndAnEmptyOneRefusesTheCursor)
{
    CircularList<std::string> list;
    EXPECT_EQ(list.Index(), 0);
    EXPECT_THROW(list.Current(), std::out_of_range);
    EXPECT_THROW(list.Next(), std::out_of_range);
    EXPECT_THROW(list.Previous(), std::out_of_range);

    list.push_back("a");
    list.push_back("b");
    list.push_back("a");
    // Removes only the first match: a, b, a becomes b, a.
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_FALSE(list.Remove("z"));
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
    // The cursor is still at 0, so the first step goes to index 1 ("a") and the second wraps back
    // to 0 ("b").
    EXPECT_EQ(list.Next(), "a");
    EXPECT_EQ(list.Next(), "b");

    // The number is a starting index, not a size. With one element, index 5 is out of range for
    // Current(), yet Next() wraps back into the list and gives its only element.
    CircularList<int> placed(5);
    EXPECT_EQ(placed.Index(), 5);
    placed.push_back(1);
    EXPECT_THROW(placed.Current(), std::out_of_range);
    EXPECT_EQ(placed.Next(), 1);
}

TEST(MethodReuniterTest, StopsAtTheFirstMatchingAnswer)
{
    MethodReuniter<bool> reuniter;
    EXPECT_FALSE(reuniter.CheckAtLeastOne(true));
    EXPECT_FALSE(reuniter.CheckAtLeastOne(false));

    int asked = 0;
    // An empty method is accepted and counted in Methods(), but passed over when asking, or the
    // search would not reach the answers after it.
    reuniter.AddMethod({});
    reuniter.AddMethod([&] {
        ++asked;
        return false;
    });
    reuniter.AddMethod([&] {
        ++asked;
        return true;
    });
    // Stands after the matching answer, so its exception would show if the search went on.
    reuniter.AddMethod([]() -> bool { throw std::runtime_error("must not be asked"); });
    EXPECT_TRUE(reuniter.CheckAtLeastOne(true));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(reuniter.Methods().size(), 4u);

    // No earlier provider answers true to stop it, so the failing one is
    // asked and its error reaches the caller.
    asked = 0;
    MethodReuniter<bool> failing;
    failing.AddMethod([&] {
        ++asked;
        return false;
    });
    failing.AddMethod([]() -> bool { throw std::runtime_error("provider broke"); });
    EXPECT_THROW(failing.CheckAtLeastOne(true), std::runtime_error);
    EXPECT_EQ(asked, 1);
}

TEST(SerializedDictionaryTest, RoundTripsThroughItsListsAndToleratesUnevenOnes)
{
    SerializedDictionary<std::string, int> dictionary;
    dictionary["b"] = 2;
    dictionary["a"] = 1;
    // This entry must be gone after OnBeforeSerialize(), which rebuilds the lists instead of
    // adding to them. The keys come out sorted, a before b although b was inserted first, with
    // their values at the same positions.
    dictionary.keyData = {"stale"};
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.keyData, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dictionary.valueData, (std::vector<int>{1, 2}));

    SerializedDictionary<std::string, int> read;
    read["old"] = 9;
    // Three keys but two values: x and y are paired, z is dropped for want of a value, and "old"
    // goes because loading replaces the contents.
    read.keyData = {"x", "y", "z"};
    read.valueData = {7, 8};
    read.OnAfterDeserialize();
    EXPECT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at("x"), 7);
    EXPECT_EQ(read.at("y"), 8);
    EXPECT_EQ(read.count("old"), 0u);

    StringObjectDictionary anything;
    anything["n"] = 3;
    // Wrapped as std::string because a bare literal would be stored as const char*, and the
    // any_cast below would throw.
    anything["s"] = std::string("text");
    anything.OnBeforeSerialize();
    anything.OnAfterDeserialize();
    EXPECT_EQ(std::any_cast<std::string>(anything.at("s")), "text");
}

TEST(StringExtensionTest, WrapsTextInRichTextTags)
{
    EXPECT_EQ(StringExtension::Bold("a"), "<b>a</b>");
    EXPECT_EQ(StringExtension::Italic("a"), "<i>a</i>");
    EXPECT_EQ(StringExtension::Color("a", "#FF0000"), "<color=#FF0000>a</color>");
    EXPECT_EQ(StringExtension::Size("a", 12), "<size=12>a</size>");
    EXPECT_EQ(StringExtension::Size("", -3), "<size=-3></size>");
}

TEST(EncryptingTest, Md5IsUpperCaseHexPairsJoinedByDashes)
{
    // Some texts are split before "b" because b is a hex digit and would be read as part of the
    // escape in front of it.
    struct Case {
        std::string text;
        std::string digest;
    };
    // Non-ASCII characters hash as "?", one per character however many
    // bytes its UTF-8 form takes; a stray byte counts as one too.
    const std::vector<Case> cases{
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"\xC3\xA9", "D1457B72C3FB323A2671125AEF3EAB5D"},
        {"a\xF0\x9F\x98\x80"
         "b",
         "0166D849F21A9D699D896EA2A79A375F"},
        {"a\x80"
         "b",
         "0166D849F21A9D699D896EA2A79A375F"},
    };
    for (const Case& c : cases) {
        std::string expected;
        // Turns 32 digits into 16 pairs with 15 dashes between them, "900150..." into
        // "90-01-50-...", which makes the 47 characters checked below.
        for (std::size_t i = 0; i < c.digest.size(); i += 2) {
            expected += (i > 0 ? "-" : "") + c.digest.substr(i, 2);
        }
        EXPECT_EQ(Encrypting::MD5(c.text), expected) << c.text;
        EXPECT_EQ(Encrypting::MD5(c.text).size(), 47u);
    }
}

TEST(MainCancellationTokenProviderTest, CallersShareOneTokenUntilItIsCancelled)
{
    MainCancellationTokenProvider provider;
    // Cancelling before any token was handed out is harmless.
    provider.CancelToken();

    // Tokens handed out before a cancel are tied together: one CancelToken() marks first as
    // cancelled and also runs the callback placed on same.
    const engine::CancellationToken first = provider.GetToken();
    const engine::CancellationToken same = provider.GetToken();
    EXPECT_TRUE(first.canBeCancelled());
    bool sharedCancel = false;
    const auto registration = same.onCancel([&] { sharedCancel = true; });

    provider.CancelToken();
    EXPECT_TRUE(first.isCancellationRequested());
    EXPECT_TRUE(sharedCancel);
    provider.CancelToken();

    // A cancelled token stays cancelled, so the provider must hand out a new one here; otherwise
    // later callers would start out cancelled.
    const engine::CancellationToken fresh = provider.GetToken();
    EXPECT_FALSE(fresh.isCancellationRequested());
    EXPECT_TRUE(fresh.canBeCancelled());
    EXPECT_EQ(provider.GetToken().isCancellationRequested(), false);
    provider.CancelToken();
    EXPECT_TRUE(fresh.isCancellationRequested());
}

TEST(PersistentSettingsTest, FlagsStartOffAndKeepWhatIsSet)
{
    EXPECT_FALSE(PersistentSettings::AdsInitialized());
    EXPECT_FALSE(PersistentSettings::IsPlayingLevel());
    PersistentSettings::SetAdsInitialized(true);
    PersistentSettings::SetIsPlayingLevel(true);
    EXPECT_TRUE(PersistentSettings::AdsInitialized());
    EXPECT_TRUE(PersistentSettings::IsPlayingLevel());
    // The flags are reached through static calls and outlast the test, so they are put back to off
    // for whatever runs next in the process.
    PersistentSettings::SetAdsInitialized(false);
    PersistentSettings::SetIsPlayingLevel(false);
}

// Adds nothing to the fixture but a suite name of its own, since GoogleTest does not let TEST and
// TEST_F share one.
class UtilitiesSceneTest : public UtilsTest {};

TEST_F(UtilitiesSceneTest, AnAuthoredDictionaryIsRebuiltFromItsLists)
{
    start();
    engine::Ref<engine::Object> holder = world().instantiate("templates/dictionary.json");
    const auto& entries = holder->getComponent<DictionaryHolder>()->entries;
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("a"), 3);
    EXPECT_EQ(entries.at("b"), 2);
}

TEST_F(UtilitiesSceneTest, TheFactoryInjectsBeforeWakeAndPlacesUnderTheParent)
{
    // Bound before the factory makes a client, since injection has to find a Greeter behind
    // IGreeter by then.
    runtime().container().bind<IGreeter>().to<Greeter>();
    start();
    FactoryDI factory(world());
    const auto prefab = runtime().content().loadTemplate("templates/client.json");

    // One loaded prefab serves both calls. Without a parent argument the object has no parent;
    // with one it is placed under it, and in both cases the greeter is there at wake.
    engine::Ref<engine::Object> loose = factory.InstantiatePrefab(*prefab);
    EXPECT_EQ(loose->getComponent<FactoryClient>()->heardAtWake, "hola");
    EXPECT_EQ(loose->parentObject(), nullptr);

    engine::Ref<engine::Object> parent = world().createObject("Parent");
    engine::Ref<engine::Object> child = factory.InstantiatePrefab(*prefab, *parent);
    EXPECT_EQ(child->parentObject(), parent.get());
    EXPECT_EQ(child->name(), "Client");
    EXPECT_EQ(child->getComponent<FactoryClient>()->heardAtWake, "hola");
}

} // namespace
} // namespace utilstest

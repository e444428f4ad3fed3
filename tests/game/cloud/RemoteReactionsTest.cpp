/*
 * Checks what the game does with fetched remote values: sending an analytics event, showing an
 * app-open advert and setting the interstitial frequency limit, and also the parsing of a list of
 * placement numbers. No remote configuration runs here. pair builds one object with a fetch
 * component and its reaction, and the test raises the fetch component's event by hand. Doubles of
 * the analytics service and the displayers keep what reaches them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "game/cloud/AnalyticsManager.h"
#include "game/cloud/remoteconfig/FetchBoolParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/FetchIntParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/FetchMultipleStringParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/PlacementIdList.h"
#include "game/cloud/remoteconfig/usecases/DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/usecases/SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/cloud/remoteconfig/usecases/SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig.h"
#include "tests/game/cloud/AnalyticsDoubles.h"
#include "tests/game/monetization/DisplayerDouble.h"
#include "tests/support/RuntimeTest.h"

namespace {

// An analytics service that keeps each dictionary event with its values.
class DictionaryService : public analyticstest::RecordingService {
public:
    DictionaryService() : RecordingService("FB", "id") {}
    // Flattens an event into one line, such as "AB_Test group=B variant=blue", with the values in
    // the dictionary's own order. Overriding this overload would hide the base's others, which is
    // why the using declaration below brings them back.
    void LogEvent(const std::string& eventName, const AnalyticsParameters& dictionary) override
    {
        std::string line = eventName;
        for (const auto& [key, value] : dictionary) {
            line += " " + key + "=" + value.text();
        }
        calls.push_back(line);
    }
    using RecordingService::LogEvent;
};

// An app-open displayer that refuses its first `refusals` questions.
class AppOpenDouble : public monetizationtest::DisplayerDouble<IAdsAOADisplayer> {
public:
    explicit AppOpenDouble(int refusals) : refusals_(refusals) {}

    bool CanDisplayAd(const std::string&, bool ignoreAdsRemoved) override
    {
        ++asked;
        // Once true it stays true, so a single question that ignored the removal of adverts is
        // still visible at the end.
        removedIgnored = removedIgnored || ignoreAdsRemoved;
        // The count has already been raised for this question, so with 3 refusals the fourth is
        // the first to be granted.
        return asked > refusals_;
    }
    engine::Task<bool> DisplayAd(const std::string& placementName, bool) override
    {
        shown.push_back(placementName);
        co_return true;
    }
    // Keeps nothing and answers false, so an advert shown through this overload would be missing
    // from the shown list.
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo&, bool) override { co_return false; }

    int asked = 0;
    bool removedIgnored = false;
    std::vector<std::string> shown;

private:
    int refusals_;
};

// An interstitial displayer that only keeps its frequency limit.
class LimitDouble : public monetizationtest::IVDisplayerDouble {
public:
    bool CanDisplayAd(const std::string&, bool) override { return false; }
    engine::Task<bool> DisplayAd(const std::string&, bool) override { co_return false; }
    engine::Task<bool> DisplayAd(const AdCachePlacementInfo&, bool) override { co_return false; }
};

// Each reaction on an object of its own beside its fetch component, whose
// event the test raises as remote configuration would.
class RemoteReactionsTest : public enginetest::RuntimeTest {
protected:
    RemoteReactionsTest() : RuntimeTest("cloud") { useFrame(0.05); }
    void SetUp() override { start(); }

    // The fetch component and the reaction, wired before they wake.
    template <class Fetch, class Reaction, class Wire>
    Fetch& pair(const std::string& name, Wire wire)
    {
        engine::Ref<engine::Object> holder = world().createObject(name);
        // An inactive object holds back its components' waking. When it is turned on again, the
        // reaction finds the fetch component beside it and its own fields already filled by wire.
        holder->setActive(false);
        engine::Ref<Fetch> fetch = holder->template addComponent<Fetch>();
        wire(*holder->template addComponent<Reaction>());
        holder->setActive(true);
        return *fetch;
    }
};

TEST(PlacementIdListTest, KeepsEachNumberInOrderAndNamesThePiecesThatAreNone)
{
    // Blanks around a number are ignored, repeated numbers are kept and empty pieces are dropped
    // without being reported: " 1 ; 1;;3;" gives 1, 1, 3. A refused piece is kept exactly as
    // written, blanks included, as " a " shows. 2147483648 is one above the 32-bit maximum and is
    // refused.
    const struct {
        const char* text;
        std::vector<std::int32_t> ids;
        std::vector<std::string> rejected;
    } cases[]{
        {"0;2;5", {0, 2, 5}, {}},
        {" 1 ; 1;;3;", {1, 1, 3}, {}},
        {"4;x; 2 ", {4, 2}, {"x"}},
        {";;;", {}, {}},
        {"", {}, {}},
        {"-1;+7;2147483648", {-1, 7}, {"2147483648"}},
        {" a ;b", {}, {" a ", "b"}},
    };
    for (const auto& c : cases) {
        const PlacementIdList list = PlacementIdList::parse(c.text);
        EXPECT_EQ(list.ids, c.ids) << '"' << c.text << '"';
        EXPECT_EQ(list.rejected, c.rejected) << '"' << c.text << '"';
    }
}

TEST_F(RemoteReactionsTest, TheABTestEventGoesOutOnlyWithBothValues)
{
    auto service = std::make_shared<DictionaryService>();
    auto manager = world().createObject("Analytics")->addComponent<AnalyticsManager>();
    manager->analyticsServices = {service};
    auto& fetch = pair<FetchMultipleStringParameterOnCloudRemoteConfigInitialized,
                       SendTrackABTestEventOnFetchIntParameterOnCloudRemoteConfig>("ABTest", [&](auto& test) {
        // This shared pointer points at the manager but owns nothing, as it shares ownership with
        // an empty pointer. The component stays in the world's hands and is not deleted when the
        // pointer goes.
        test.analyticsManager = std::shared_ptr<AnalyticsManager>(std::shared_ptr<void>(), &*manager);
        test.event_name = "AB_Test";
        test.parameter_1_name = "group";
        test.parameter_2_name = "variant";
    });

    // An empty string counts as a missing value, so of the three raises only the last reaches the
    // service.
    fetch.OnFetchParameterEvents.raise("", "blue");
    fetch.OnFetchParameterEvents.raise("B", "");
    fetch.OnFetchParameterEvents.raise("B", "blue");
    EXPECT_EQ(service->calls, std::vector<std::string>{"AB_Test group=B variant=blue"});
}

TEST_F(RemoteReactionsTest, TheAppOpenAdvertIsAskedForEveryHalfSecondUntilItCanShow)
{
    auto displayer = std::make_shared<AppOpenDouble>(3);
    auto& fetch =
        pair<FetchBoolParameterOnCloudRemoteConfigInitialized,
             DOShowAppOpenAdOnFetchBoolParameterOnCloudRemoteConfigInitialized>("AppOpen", [&](auto& show) {
            show.adsAOADisplayer = displayer;
            show.placementName = "REMOTE";
        });

    fetch.OnFetchParameterEvent.raise(false);
    // A false value starts no asking at all, however long the test waits.
    seconds(1.0);
    EXPECT_EQ(displayer->asked, 0);
    EXPECT_FALSE(log_.contains("Result of AOA"));

    // Game time stands still from here on, so the questions that follow are paced by unscaled
    // time.
    runtime().time().setTimeScale(0.0);
    fetch.OnFetchParameterEvent.raise(true);
    seconds(0.45);
    EXPECT_EQ(displayer->asked, 0);
    // About 1.95 s have passed since the raise, with questions at 0.5, 1.0 and 1.5 s, all three
    // refused. The next step passes 2.0 s, where the fourth is granted and the advert is shown.
    seconds(1.5);
    EXPECT_EQ(displayer->asked, 3);
    EXPECT_TRUE(displayer->shown.empty());
    seconds(0.5);
    EXPECT_EQ(displayer->asked, 4);
    EXPECT_EQ(displayer->shown, std::vector<std::string>{"REMOTE"});
    EXPECT_FALSE(displayer->removedIgnored);
    EXPECT_TRUE(log_.contains("Result of AOA is True"));
}

TEST_F(RemoteReactionsTest, TheFrequencyLimitReachesTheInterstitialDisplayerUnchanged)
{
    auto displayer = std::make_shared<LimitDouble>();
    auto& fetch = pair<FetchIntParameterOnCloudRemoteConfigInitialized,
                       SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig>(
        "Limit", [&](auto& limit) { limit.adsIVDisplayer = displayer; });
    // Zero and a negative number are passed on without clamping. The limit is read straight after
    // the raise, so the reaction has to run within it and not a frame later.
    for (const int value : {45, 0, -5}) {
        fetch.OnFetchParameterEvent.raise(value);
        EXPECT_EQ(displayer->frequencyLimit, value);
    }
}

TEST_F(RemoteReactionsTest, TheFrequencyLimitWithNoInterstitialDisplayerBoundChangesNothing)
{
    auto& fetch = pair<FetchIntParameterOnCloudRemoteConfigInitialized,
                       SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig>("Limit", [](auto&) {});
    // Drops the start-up's lines, so the counts below cover just this raise.
    log_.clear();
    fetch.OnFetchParameterEvent.raise(45);
    frames(2);
    EXPECT_EQ(log_.count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log_.count(engine::LogLevel::Error), 0);

    // A displayer bound later hears the next fetch only.
    auto displayer = std::make_shared<LimitDouble>();
    component<SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig>("Limit").adsIVDisplayer = displayer;
    // 30 is the double's starting limit: the 45 raised earlier was not kept for a displayer that
    // came later. The reaction looks at its displayer when the event comes, so the 12 does arrive.
    EXPECT_EQ(displayer->frequencyLimit, 30);
    fetch.OnFetchParameterEvent.raise(12);
    EXPECT_EQ(displayer->frequencyLimit, 12);
}

TEST_F(RemoteReactionsTest, AReactionWithoutItsFetchComponentNeverRuns)
{
    auto displayer = std::make_shared<LimitDouble>();
    auto limit = world()
                     .createObject("Alone")
                     ->addComponent<SetAdsFrequencyLimitOnFetchIntParameterOnCloudRemoteConfig>();
    limit->adsIVDisplayer = displayer;
    // The fetch component sits on another object, where the reaction does not look, so its event
    // leaves the limit at the starting 30.
    auto fetch =
        world().createObject("Elsewhere")->addComponent<FetchIntParameterOnCloudRemoteConfigInitialized>();
    fetch->OnFetchParameterEvent.raise(45);
    EXPECT_EQ(displayer->frequencyLimit, 30);
}

} // namespace

/*
 * Follows analytics events from AnalyticsManager, which picks services by name, through
 * FBCloudAnalytics, which logs, keeps, sends and announces them, down to the cloud SDK. Most tests
 * put recording doubles at the ends of that path, while the installer test runs it whole and reads
 * the file written by the emulator. Order matters in two places: the SDK double is set before the
 * runtime starts, and a backend needs a frame to start before events are sent through it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/platform/CloudSdk.h"
#include "engine/platform/SimulatedCloudAnalytics.h"
#include "game/cloud/AnalyticsManager.h"
#include "game/cloud/FBCloudAnalytics.h"
#include "game/foundation/utils/logger/IBLogger.h"
#include "tests/game/cloud/AnalyticsDoubles.h"
#include "tests/support/RuntimeTest.h"

namespace {

using namespace analyticstest;

// Sets up a manager over two recording services. The real cloud backend is not among them: tests
// that want it call cloudBackend() and talk to it directly.
class AnalyticsTest : public enginetest::RuntimeTest {
protected:
    AnalyticsTest() : RuntimeTest("cloud") {}

    void SetUp() override
    {
        useContext("no-installers.json");
        // Set before start(), so the backend created later reports to the double.
        runtime().service<engine::CloudSdk>().setAnalytics(sdk_);
        start();
        manager_ = world().createObject("Analytics")->addComponent<AnalyticsManager>().get();
        manager_->analyticsServices = {cloud_, partner_};
    }

    // The cloud backend's analytics on an object of its own, started.
    FBCloudAnalytics& cloudBackend()
    {
        FBCloudAnalytics& backend = *world().createObject("FB")->addComponent<FBCloudAnalytics>();
        // The logger is assigned before the first frame, so the backend has it when it starts.
        // Collection is on by the time this returns.
        backend.logger = logger_;
        frames(1);
        return backend;
    }

    std::shared_ptr<RecordingCloudAnalytics> sdk_ = std::make_shared<RecordingCloudAnalytics>();
    std::shared_ptr<RecordingLogger> logger_ = std::make_shared<RecordingLogger>();
    // Each service answers with its own transaction id, so the id that the manager returns shows
    // which service it came from.
    std::shared_ptr<RecordingService> cloud_ = std::make_shared<RecordingService>("FB", "fb-id");
    std::shared_ptr<RecordingService> partner_ = std::make_shared<RecordingService>("VLQ", "vlq-id");
    AnalyticsManager* manager_ = nullptr;
};

// Names must match in full and in case: "fb" does not exclude FB, and "Vlq ", with its other case
// and trailing space, does not exclude VLQ. Excluding one service leaves the other untouched.
TEST_F(AnalyticsTest, AnEventReachesEachServiceItsExclusionsDoNotNameExactly)
{
    const struct {
        AnalyticsManager::Services ignored;
        bool cloud;
        bool partner;
    } cases[]{
        {{}, true, true},     {{"VLQ"}, true, false},        {{"FB"}, false, true},
        {{"fb"}, true, true}, {{"FB", "VLQ"}, false, false}, {{"", "Vlq "}, true, true},
    };
    for (const auto& c : cases) {
        // Both lists are emptied for each case, since the comparison below is with exactly three
        // calls.
        cloud_->calls.clear();
        partner_->calls.clear();
        manager_->LogEvent("Screen_Gameplay", c.ignored);
        // The three forms of LogEvent are called with the same exclusions, because each takes its
        // own list and has to respect it.
        manager_->LogEvent("Level", "scene", 3, c.ignored);
        manager_->LogEvent("Shop", AnalyticsParameters{{"item", "key"}}, c.ignored);
        const std::vector<std::string> sent{"Screen_Gameplay", "Level scene=3", "Shop with 1"};
        EXPECT_EQ(cloud_->calls, c.cloud ? sent : std::vector<std::string>{})
            << ::testing::PrintToString(c.ignored);
        EXPECT_EQ(partner_->calls, c.partner ? sent : std::vector<std::string>{})
            << ::testing::PrintToString(c.ignored);
    }
}

TEST_F(AnalyticsTest, TheTransactionIdIsTheLastServiceCalledsOrEmptyWhenAllAreExcluded)
{
    // Services are called in list order and a later id replaces an earlier one: fb-id gives way to
    // vlq-id, and remains only when VLQ is excluded.
    EXPECT_EQ(manager_->RecordTransactionStarted("remove_ads", "EUR", 1.99, {}), "vlq-id");
    EXPECT_EQ(manager_->RecordTransactionStarted("remove_ads", "EUR", 1.99, {"VLQ"}), "fb-id");
    EXPECT_EQ(manager_->RecordTransactionStarted("remove_ads", "EUR", 1.99, {"FB", "VLQ"}),
              ICloudAnalytics::kEmptyTransactionId);
    manager_->RecordTransactionDone("event", "t1", "receipt", {"FB"});
    manager_->RecordTransactionCancelled("t2", "user cancelled", {"FB"});
    manager_->RecordTransactionFailed("t3", "no money", {"FB"});
    // "started" appears once although three transactions were started, because VLQ was excluded
    // from the second and the third.
    EXPECT_EQ(partner_->calls,
              (std::vector<std::string>{"started remove_ads", "done t1", "cancelled t2", "failed t3"}));
}

TEST_F(AnalyticsTest, EachFormIsKeptLoggedSentAndAnnouncedButTransactionsAreOnlyKeptAndLogged)
{
    FBCloudAnalytics& backend = cloudBackend();
    std::vector<std::string> heard;
    // Both events write to one list, so it also shows the order of announcements. The plain and
    // one-parameter forms use the simple event, the dictionary form the other.
    backend.OnLogSimpleEvent().subscribe(
        [&heard](const std::string& name, const std::optional<std::string>& param) {
            heard.push_back(name + ":" + param.value_or("none"));
        });
    backend.OnLogDictionaryEvent().subscribe([&heard](const std::string& name, const AnalyticsParameters& p) {
        heard.push_back(name + ":" + std::to_string(p.size()));
    });

    backend.LogEvent("Plain");
    backend.LogEvent("One", "level", std::string("BARRIO"));
    backend.LogEvent("Many", AnalyticsParameters{{"a", 1}, {"b", 2}});
    // The backend has no transaction id of its own to give and returns the shared empty one.
    EXPECT_EQ(backend.RecordTransactionStarted("remove_ads", "EUR", 1.99),
              ICloudAnalytics::kEmptyTransactionId);
    backend.RecordTransactionDone("e", "t", "r");
    backend.RecordTransactionCancelled("t", "why");
    backend.RecordTransactionFailed("t", "why");

    // A transaction is logged under the name of the method called, not under its product or id.
    EXPECT_EQ(logger_->lines, (std::vector<std::string>{
                                  "ANALYTICS white LOGEVENT(parameter):Plain",
                                  "ANALYTICS white LOGEVENT:One",
                                  "ANALYTICS white LOGEVENT:Many",
                                  "ANALYTICS white LOGEVENT(parameter):RecordTransactionStarted",
                                  "ANALYTICS white LOGEVENT(parameter):RecordTransactionDone",
                                  "ANALYTICS white LOGEVENT(parameter):RecordTransactionCancelled",
                                  "ANALYTICS white LOGEVENT(parameter):RecordTransactionFailed",
                              }));
    // The one-parameter form announces the parameter's name and not its value: "One:level",
    // without BARRIO.
    EXPECT_EQ(heard, (std::vector<std::string>{"Plain:none", "One:level", "Many:2"}));
    // Three events and four transactions make seven entries, so index 6 is the last transaction.
    ASSERT_EQ(backend.logEvents().size(), 7u);
    EXPECT_FALSE(backend.logEvents()[1].data.has_value()) << "the one-parameter form keeps no dictionary";
    ASSERT_TRUE(backend.logEvents()[2].data.has_value());
    EXPECT_EQ(backend.logEvents()[2].data->size(), 2u);
    EXPECT_EQ(backend.logEvents()[6].eventName, "RecordTransactionFailed");
    EXPECT_EQ(sdk_->events.size(), 3u) << "transactions are not sent";
}

TEST_F(AnalyticsTest, TheCloudBackendStartsCollectingAndSendsEveryParameterAsTextInOrder)
{
    EXPECT_FALSE(sdk_->collecting);
    FBCloudAnalytics& backend = cloudBackend();
    EXPECT_TRUE(sdk_->collecting);
    EXPECT_EQ(backend.GetServiceName(), "FB");

    // One parameter of each kind, to show that the backend turns them all into text: true becomes
    // "True", and a value that was never set becomes an empty text instead of being dropped.
    backend.LogEvent(
        "Mixed",
        AnalyticsParameters{
            {"count", 3}, {"on", true}, {"missing", AnalyticsValue{}}, {"ratio", 1.5}, {"name", "x"}});
    // Two to the power of 40 does not fit in 32 bits, so the full 1099511627776 shows that nothing
    // was narrowed on the way. The shift needs the 64-bit operand, as shifting a 32-bit int that
    // far is undefined.
    backend.LogEvent("One", "big", std::int64_t{1} << 40);
    backend.LogEvent("Bare");
    ASSERT_EQ(sdk_->events.size(), 3u);
    EXPECT_EQ(sdk_->events[0].first, "Mixed");
    EXPECT_EQ(sdk_->events[0].second,
              (Parameters{{"count", "3"}, {"on", "True"}, {"missing", ""}, {"ratio", "1.5"}, {"name", "x"}}));
    EXPECT_EQ(sdk_->events[1].second, (Parameters{{"big", "1099511627776"}}));
    EXPECT_TRUE(sdk_->events[2].second.empty());
}

TEST_F(AnalyticsTest, AnSdkErrorIsLoggedAndTheEventStillKeptAndAnnounced)
{
    FBCloudAnalytics& backend = cloudBackend();
    int heard = 0;
    backend.OnLogSimpleEvent().subscribe(
        [&heard](const std::string&, const std::optional<std::string>&) { ++heard; });
    // Set once the backend is running, so that only the sends fail. The text is expected at the
    // end of both error messages.
    sdk_->failure = "no network";
    backend.LogEvent("Plain");
    backend.LogEvent("Many", AnalyticsParameters{{"a", 1}});
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "Exception sending analytics event no network"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error,
                                "Exception sending analytics event with parameters no network"));
    EXPECT_EQ(backend.logEvents().size(), 2u);
    // Two events were kept but one was heard, because the dictionary form is announced through the
    // other event, which has no subscriber here.
    EXPECT_EQ(heard, 1);
}

// Integers widen to 64 bits and floats to double, while a bool becomes the text "True" and not the
// integer 1. This differs from LogEvent, which sends its parameters as text.
TEST(CloudAnalyticsParameterTest, TheKindFollowsTheTypeTheValueIsPassedAs)
{
    using Value = decltype(engine::CloudAnalyticsParameter::value);
    EXPECT_EQ(FBCloudAnalytics::CreateParameter("k", std::string("text")).value, Value{std::string("text")});
    // A literal is a pointer, which also converts to bool, so this guards against it turning into
    // "True".
    EXPECT_EQ(FBCloudAnalytics::CreateParameter("k", "text").value, Value{std::string("text")});
    EXPECT_EQ(FBCloudAnalytics::CreateParameter("k", 0.25).value, Value{0.25});
    // 0.5 is exact in both float and double, so the widened value can be compared for equality.
    EXPECT_EQ(FBCloudAnalytics::CreateParameter("k", 0.5f).value, Value{0.5});
    EXPECT_EQ(FBCloudAnalytics::CreateParameter("k", 7).value, Value{std::int64_t{7}});
    EXPECT_EQ(FBCloudAnalytics::CreateParameter("k", std::int64_t{-8}).value, Value{std::int64_t{-8}});
    EXPECT_EQ(FBCloudAnalytics::CreateParameter("k", true).value, Value{std::string("True")});
}

// The shipped installer over the local cloud emulator: the manager hands an
// event to the cloud backend, which appends it to the emulator's file.
class AnalyticsInstallerTest : public enginetest::RuntimeTest {
protected:
    AnalyticsInstallerTest() : RuntimeTest("cloud") {}

    // Reads the file anew on each call. A file that does not exist gives an empty list, and only
    // what the emulator has already written out is seen.
    std::vector<std::string> eventLines()
    {
        std::ifstream in(dataFolder() / engine::CloudSdk::kFolder /
                         engine::SimulatedCloudAnalytics::kEventsFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(AnalyticsInstallerTest, TheInstallerBindsTheManagerOverTheCloudBackendWhichWritesTheEventsFile)
{
    start();
    // The backend turns collection on when it starts, and the emulator drops events until then, so
    // a frame has to pass before the first event.
    frames(1);
    const std::shared_ptr<AnalyticsManager> manager = runtime().container().resolve<AnalyticsManager>();
    ASSERT_EQ(manager->analyticsServices.size(), 1u);
    EXPECT_EQ(manager->analyticsServices[0]->GetServiceName(), "FB");
    manager->LogEvent("Screen_Gameplay", {"VLQ"});
    // FB is the only service bound, so excluding it leaves nobody to receive this event, and the
    // file has no line for it.
    manager->LogEvent("Partner_Only", {"FB"});
    manager->LogEvent("Shop", AnalyticsParameters{{"price", 1.5}, {"item", "key"}}, {});
    // The price was passed as a number but is written under "text", since the backend has already
    // converted it.
    EXPECT_EQ(
        eventLines(),
        (std::vector<std::string>{
            R"({"event":"Screen_Gameplay","parameters":[]})",
            R"({"event":"Shop","parameters":[{"name":"price","text":"1.5"},{"name":"item","text":"key"}]})",
        }));
}

TEST(SimulatedCloudAnalyticsTest, EventsAreDroppedUntilCollectionIsOnAndKeepTheirTypes)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "simulated-cloud-analytics-test";
    // The folder has a fixed name, so anything left by an earlier run is removed first; an old
    // events file would break the check that none exists.
    std::filesystem::remove_all(folder);
    engine::SimulatedCloudAnalytics sdk(folder);
    sdk.logEvent("Early", {});
    // A dropped event does not even create the file.
    EXPECT_FALSE(std::filesystem::exists(sdk.eventsFile()));
    sdk.setCollectionEnabled(true);
    sdk.logEvent("ad_impression",
                 {{"ad_platform", std::string("sim")}, {"value", 0.5}, {"count", std::int64_t{0}}});
    std::ifstream in(sdk.eventsFile());
    std::string line;
    std::getline(in, line);
    // Each kind of value has its own key: "text", "double" or "integer". As this is the first
    // line, the early event was discarded and not held back for later.
    EXPECT_EQ(line, R"({"event":"ad_impression","parameters":[{"name":"ad_platform","text":"sim"},)"
                    R"({"name":"value","double":0.5},{"name":"count","integer":0}]})");
    std::filesystem::remove_all(folder);
}

} // namespace

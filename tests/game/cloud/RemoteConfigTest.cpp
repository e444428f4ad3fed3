/*
 * Runs remote configuration against the cloud emulator, from the parsing of a value's text to
 * components that raise what they fetched. startUp adds the starter, resolves the initializer and
 * the loader and counts readiness events; untilReady steps frames until that count is above zero.
 * Remote values are set on the emulator before startUp, and a fetch component has to exist before
 * readiness, since one made later hears nothing. The loader and the fetch components report a
 * missing or unreadable value in the log, which the tests search by the value's name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/platform/CloudSdk.h"
#include "engine/platform/PlatformServices.h"
#include "game/cloud/remoteconfig/FetchBoolParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/FetchIntParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/FetchMultipleStringParameterOnCloudRemoteConfigInitialized.h"
#include "game/cloud/remoteconfig/ICloudRemoteConfigInitializer.h"
#include "game/cloud/remoteconfig/ICloudRemoteConfigLoader.h"
#include "game/cloud/remoteconfig/InitializeRemoteConfigOnCloudInitialized.h"
#include "game/cloud/remoteconfig/RemoteValueText.h"
#include "tests/support/RuntimeTest.h"

namespace {

// Remote configuration as the basic cloud installer binds it, started by
// its starter on an object of its own once the emulator's cloud is ready.
class RemoteConfigTest : public enginetest::RuntimeTest {
protected:
    RemoteConfigTest() : RuntimeTest("cloud")
    {
        useFrame(0.05);
        useContext("cloud-basic.json");
    }

    engine::CloudEmulatorSettings& emulator()
    {
        return runtime().service<engine::CloudSdk>().emulatorSettings();
    }

    void startUp()
    {
        start();
        world().createObject("Starter")->addComponent<InitializeRemoteConfigOnCloudInitialized>();
        initializer_ = runtime().container().resolve<ICloudRemoteConfigInitializer>();
        loader_ = runtime().container().resolve<ICloudRemoteConfigLoader>();
        initializer_->OnFetchAndActivateSuccessfulEvent().subscribe([this] { ++readiness_; });
    }

    void untilReady()
    {
        framesUntil([this] { return readiness_ > 0; });
        // Two more frames give whatever starts on the readiness event time to finish before the
        // test looks.
        frames(2);
    }

    template <class Fetch>
    Fetch& fetcher(const std::string& parameterName)
    {
        Fetch& fetch = *world().createObject(parameterName)->template addComponent<Fetch>();
        // The name is set after the component has been added, so callers must do this before
        // readiness, when the value is looked up.
        fetch.parameterName = parameterName;
        return fetch;
    }

    std::shared_ptr<ICloudRemoteConfigInitializer> initializer_;
    std::shared_ptr<ICloudRemoteConfigLoader> loader_;
    int readiness_ = 0;
};

TEST(RemoteValueTextTest, ReadsTruthValuesAndIntegersWithWhiteSpaceSignRangeAndLetterCase)
{
    // An empty optional means the text is refused. White space is dropped at the ends but not
    // inside, so " TRUE " reads as true while "tru e" and "- 5" are refused. One sign is allowed,
    // and the whole text must be a decimal integer: "15.0" and "0x10" fail. 2147483648 is one
    // above the 32-bit maximum and is refused, not wrapped.
    const struct {
        const char* text;
        std::optional<bool> truth;
        std::optional<std::int32_t> integer;
    } cases[]{
        {" TRUE ", true, std::nullopt},
        {"false", false, std::nullopt},
        {"\tFaLsE\n", false, std::nullopt},
        {"1", std::nullopt, 1},
        {"tru e", std::nullopt, std::nullopt},
        {"15", std::nullopt, 15},
        {"15.0", std::nullopt, std::nullopt},
        {" -2147483648 ", std::nullopt, -2147483648},
        {"+2147483647", std::nullopt, 2147483647},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"+-5", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoteValueText::toBool(c.text), c.truth) << '"' << c.text << '"';
        EXPECT_EQ(RemoteValueText::toInt32(c.text), c.integer) << '"' << c.text << '"';
    }
}

TEST_F(RemoteConfigTest, TheLoaderReadsEachTypeOrGivesItsDefaultWithAnErrorNamingTheValue)
{
    emulator().remoteValues = {
        {"flag", " TRUE "}, {"digit", "1"}, {"wait", "15"}, {"half", "2.5"}, {"big", "5000000000"}};
    startUp();
    untilReady();

    std::string text;
    // "Version" and "Example" are not among the values set above; they come from the defaults.
    EXPECT_TRUE(loader_->TryLoadValue("Version", text));
    EXPECT_EQ(text, runtime().service<engine::PlatformServices>().application().versionText());
    // Starts as true so that the check after the failed read proves the variable was overwritten
    // with false, not left alone.
    bool flag = true;
    EXPECT_FALSE(loader_->TryLoadValue("Example", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error,
                                "CLOUD REMOTE CONFIG: Could not BOOL parse value for Example"));
    EXPECT_TRUE(loader_->TryLoadValue("flag", flag));
    EXPECT_TRUE(flag);
    // "1" is a readable integer but not a truth value, so no number stands in for true.
    EXPECT_FALSE(loader_->TryLoadValue("digit", flag));
    std::int32_t wait = 0;
    EXPECT_TRUE(loader_->TryLoadValue("wait", wait));
    EXPECT_EQ(wait, 15);
    EXPECT_FALSE(loader_->TryLoadValue("half", wait));
    EXPECT_TRUE(
        log_.containsAt(engine::LogLevel::Error, "CLOUD REMOTE CONFIG: Could not INT parse value for half"));
    double half = 0.0;
    EXPECT_TRUE(loader_->TryLoadValue("half", half));
    EXPECT_EQ(half, 2.5);
    // 5000000000 does not fit in 32 bits, whose maximum is 2147483647, so this read shows that the
    // 64-bit overload keeps the full range.
    std::int64_t big = 0;
    EXPECT_TRUE(loader_->TryLoadValue("big", big));
    EXPECT_EQ(big, 5000000000);
    EXPECT_FALSE(loader_->TryLoadValue("nowhere", text));
    // The text held the version until now; a value that is not found empties it.
    EXPECT_EQ(text, "");
    EXPECT_TRUE(
        log_.containsAt(engine::LogLevel::Error, "CLOUD REMOTE CONFIG: Could not find value nowhere"));
    float unsupported = 0.0f;
    try {
        // "wait" holds a readable number, so the exception is due to the type asked for and not to
        // the value. Returning normally would be recorded as a failure by the next line.
        loader_->TryLoadValue("wait", unsupported);
        ADD_FAILURE() << "a float was read";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "El tipo float no es soportado.");
    }
}

TEST_F(RemoteConfigTest, AFetchComponentLogsAndRaisesWhatItReadsAndNothingWhenItCannot)
{
    emulator().remoteValues = {{"wait", "15"}, {"decimal", "15.0"}};
    startUp();
    std::vector<std::int32_t> raised;
    // One of each case: "15" is raised as 15, "15.0" exists but is no integer text, and "missing"
    // has no value. The last two leave an error line and raise nothing.
    for (const char* name : {"wait", "decimal", "missing"}) {
        fetcher<FetchIntParameterOnCloudRemoteConfigInitialized>(name).OnFetchParameterEvent.subscribe(
            [&raised](std::int32_t value) { raised.push_back(value); });
    }
    untilReady();

    EXPECT_EQ(raised, std::vector<std::int32_t>{15});
    EXPECT_TRUE(log_.contains("GOT RESULT, wait: 15"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "Could not INT parse value for decimal"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "Could not find value missing"));
    EXPECT_FALSE(log_.contains("GOT RESULT, decimal"));
}

TEST_F(RemoteConfigTest, AFailedFetchStillAnnouncesReadinessWithTheDefaultsOnly)
{
    emulator().fetchSucceeds = false;
    emulator().remoteValues = {{"wait", "25"}};
    startUp();
    bool flag = false;
    fetcher<FetchBoolParameterOnCloudRemoteConfigInitialized>("wait").OnFetchParameterEvent.subscribe(
        [&flag](bool value) { flag = value; });
    untilReady();
    // Leaves time for a second readiness event, which the count of exactly 1 would reveal.
    seconds(2.0);

    EXPECT_EQ(readiness_, 1);
    EXPECT_FALSE(log_.contains("Remote data loaded and ready"));
    // "25" would not parse as a truth value either, but the error says the value was not found,
    // which shows that the failed fetch delivered nothing.
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "CLOUD REMOTE CONFIG: Could not find value wait"));
    std::string version;
    EXPECT_TRUE(loader_->TryLoadValue("Version", version));
}

TEST_F(RemoteConfigTest, ActivatedValuesAreKeptForTheNextRunWhoseFetchFails)
{
    emulator().remoteValues = {{"wait", "25"}};
    startUp();
    untilReady();
    EXPECT_TRUE(log_.contains("Remote data loaded and ready (last fetch time "));
    initializer_.reset();
    loader_.reset();
    // Without this reset the second untilReady would see the first run's count and return after
    // two frames.
    readiness_ = 0;

    restart();
    emulator().fetchSucceeds = false;
    // With no remote values and a failing fetch, the 25 read below can come only from what the
    // first run activated and kept.
    emulator().remoteValues.clear();
    startUp();
    untilReady();
    std::int32_t wait = 0;
    EXPECT_TRUE(loader_->TryLoadValue("wait", wait));
    EXPECT_EQ(wait, 25);
}

TEST_F(RemoteConfigTest, ATwoParameterFetchStopsAtTheFirstMissingValueAndRaisesOnlyWithBoth)
{
    emulator().remoteValues = {{"group", "B"}, {"variant", "blue"}};
    startUp();
    std::vector<std::string> raised;
    const auto pair = [&](const std::string& first, const std::string& second) {
        auto& fetch = *world()
                           .createObject(first)
                           ->addComponent<FetchMultipleStringParameterOnCloudRemoteConfigInitialized>();
        fetch.parameterName1 = first;
        fetch.parameterName2 = second;
        fetch.OnFetchParameterEvents.subscribe(
            [&raised](const std::string& a, const std::string& b) { raised.push_back(a + "/" + b); });
    };
    // The first pair stops at "absent" and does not look for its second value. The second pair
    // reads "group" and then stops at "lacking". The third finds both, so one event and two error
    // lines result, the errors in the order the components were made.
    pair("absent", "variant");
    pair("group", "lacking");
    pair("group", "variant");
    untilReady();

    EXPECT_EQ(raised, std::vector<std::string>{"B/blue"});
    const std::vector<std::string> errors = log_.messages(engine::LogLevel::Error);
    EXPECT_EQ(errors, (std::vector<std::string>{"CLOUD REMOTE CONFIG: Could not find value absent",
                                                "CLOUD REMOTE CONFIG: Could not find value lacking"}));
    EXPECT_TRUE(log_.contains("GOT RESULT, group: B"));
    EXPECT_TRUE(log_.contains("GOT RESULT, variant: blue"));
}

TEST_F(RemoteConfigTest, AFailedCloudStartUpNeverStartsRemoteConfigurationNorALateComponent)
{
    emulator().signInOutcome = engine::CloudEmulatorSettings::SignInOutcome::Fails;
    startUp();
    // A fixed time is stepped here because untilReady waits for an event that this start-up must
    // not produce.
    seconds(3.0);
    EXPECT_EQ(readiness_, 0);
    EXPECT_FALSE(log_.contains("cloud emulator: remote config fetch"));
}

TEST_F(RemoteConfigTest, StartedBeforeTheBackendIsReadyItSkipsTheFetchWithAnErrorAndIsStillReady)
{
    emulator().dependencyStatus = engine::CloudDependencyStatus::UnavailableDisabled;
    startUp();
    // The starter does not begin remote configuration after a failed cloud start-up, so the test
    // calls the initializer itself. It reports success and raises readiness once although no fetch
    // was made.
    engine::Task<bool> ready = initializer_->Initialize();
    framesUntil([&ready] { return ready.done(); });

    EXPECT_TRUE(ready.result());
    EXPECT_EQ(readiness_, 1);
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error,
                                "Do not use the cloud backend until it is properly initialized."));
    EXPECT_FALSE(log_.contains("Fetching data..."));
}

TEST_F(RemoteConfigTest, AFetchComponentMadeAfterReadinessHearsNothing)
{
    emulator().remoteValues = {{"wait", "15"}};
    startUp();
    untilReady();
    int raised = 0;
    fetcher<FetchIntParameterOnCloudRemoteConfigInitialized>("wait").OnFetchParameterEvent.subscribe(
        [&raised](std::int32_t) { ++raised; });
    // The readiness event is not replayed for late subscribers; the two seconds give a delayed one
    // time to show.
    seconds(2.0);
    EXPECT_EQ(raised, 0);
}

} // namespace

/*
 * Runs the simulated advert service inside a test runtime, stepping frames and game seconds by
 * hand, and compares the exact sequence of notices an advert object sends. The runtime tests share
 * one pattern: choose settings, install the service, subscribe, initialise, load, show, then let
 * time pass. Notices are gathered as text in one list, so order, count and error codes are checked
 * together. A second group needs no runtime: it writes a settings file to a temporary folder,
 * reads it back and checks both the resulting values and the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AdvertSimulationSettings.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedAdvertMediation.h"
#include "tests/support/RuntimeTest.h"

namespace {

class SimulatedAdvertsTest : public enginetest::RuntimeTest {
protected:
    SimulatedAdvertsTest() : RuntimeTest("simulated-adverts", GAME_CONTENT_DIR) { useContext("none.json"); }

    // Installs the simulated service in the runtime and returns it, so a test fills in its
    // settings before calling this. With no argument the default settings apply.
    engine::SimulatedAdvertMediation& service(const engine::AdvertSimulationSettings& settings = {})
    {
        return runtime().service<engine::PlatformServices>().useSimulatedAdverts(settings);
    }
    // Every notice of one advert object, in order.
    void listen(engine::AdvertUnit& unit)
    {
        // Error codes and placements become part of the text, so a single vector comparison covers
        // them too. Tests subscribe before the first load so that no notice goes unrecorded.
        unit.loaded().subscribe([this] { heard_.emplace_back("loaded"); });
        unit.loadFailed().subscribe([this](const engine::AdvertError& e) {
            heard_.push_back("load failed " + std::to_string(e.code));
        });
        unit.opened().subscribe([this] { heard_.emplace_back("opened"); });
        unit.openFailed().subscribe([this](const engine::AdvertError& e) {
            heard_.push_back("open failed " + std::to_string(e.code));
        });
        // The advert value is optional and is left out of the text; only the placement passed to
        // show is recorded.
        unit.paid().subscribe(
            [this](const std::optional<engine::AdvertValue>&, const std::string& placement) {
                heard_.push_back("paid at " + placement);
            });
        unit.earned().subscribe([this] { heard_.emplace_back("earned"); });
        unit.closed().subscribe([this] { heard_.emplace_back("closed"); });
    }

    // Grows over the whole test and is not cleared between steps, so each full comparison lists
    // everything heard since the start.
    std::vector<std::string> heard_;
};

TEST_F(SimulatedAdvertsTest, EveryAnswerComesAfterItsDelayInALaterFrameNeverInsideTheCall)
{
    engine::AdvertSimulationSettings settings;
    // With every delay at zero, only the frame boundary can hold an answer back. An answer given
    // inside the call would show up in the checks made before the next frame.
    settings.initialiseDelay = 0.0;
    settings.rewarded.loadDelay = 0.0;
    settings.rewarded.openDelay = 0.0;
    settings.rewarded.length = 1.0;
    engine::SimulatedAdvertMediation& sdk = service(settings);
    bool started = false;
    sdk.initialised().subscribe([&](bool success, const engine::AdvertError&) { started = success; });
    sdk.initialize();
    EXPECT_FALSE(started);
    frames(1);
    ASSERT_TRUE(started);

    engine::AdvertUnit& unit = *sdk.unit(engine::AdvertKind::Rewarded);
    listen(unit);
    unit.load();
    EXPECT_TRUE(heard_.empty());
    frames(1);
    unit.show("EXTRALIFE");
    // The show call has already been made here, yet only the earlier load has been heard: opening
    // waits for the next frame.
    EXPECT_EQ(heard_, std::vector<std::string>{"loaded"});
    frames(1);
    EXPECT_EQ(sdk.onScreen(), engine::AdvertKind::Rewarded);
    // The advert is one second long, so this wait reaches its end. The reward must be heard before
    // the close.
    seconds(1.0);
    EXPECT_EQ(heard_,
              (std::vector<std::string>{"loaded", "opened", "paid at EXTRALIFE", "earned", "closed"}));
    // The screen is reported as an optional kind, empty again once the advert has closed.
    EXPECT_FALSE(sdk.onScreen());
    EXPECT_TRUE(log_.contains("adverts: rewarded show at EXTRALIFE"));
}

TEST_F(SimulatedAdvertsTest, FailuresComeWithTheirScriptedCodes)
{
    engine::AdvertSimulationSettings settings;
    // Only the first load that reaches the started service fails with 204; the next one fills. The
    // load made before initialising is refused with -1 and does not use up this scripted failure.
    settings.interstitial.failedLoads = 1;
    settings.interstitial.loadError = {204, "No Fill"};
    settings.interstitial.opens = false;
    settings.interstitial.openError = {-23, "Display failed"};
    engine::SimulatedAdvertMediation& sdk = service(settings);
    engine::AdvertUnit& unit = *sdk.unit(engine::AdvertKind::Interstitial);
    listen(unit);

    unit.load();
    frames(1);
    sdk.initialize();
    seconds(1.0);
    // Nothing is loaded yet, so this show fails with -24 instead of the scripted -23. The load on
    // the next line is unaffected by it and answers later with 204.
    unit.show("STARTUP");
    unit.load();
    // Outlasts the load delay, which is 1.0 second for an interstitial by default, so each load
    // has answered before the next call.
    seconds(1.5);
    unit.load();
    seconds(1.5);
    // This time an advert is ready, so the show gets as far as the scripted opening failure: -23,
    // with no opened, paid or closed notice.
    unit.show("STARTUP");
    seconds(1.0);
    EXPECT_EQ(heard_, (std::vector<std::string>{"load failed -1", "open failed -24", "load failed 204",
                                                "loaded", "open failed -23"}))
        << "not started; nothing ready; the scripted failed load; then a fill whose show fails";
}

TEST_F(SimulatedAdvertsTest, TheCloseButtonEndsTheAdvertOnScreenWithoutItsReward)
{
    engine::SimulatedAdvertMediation& sdk = service();
    engine::AdvertUnit& unit = *sdk.unit(engine::AdvertKind::Rewarded);
    listen(unit);
    // With no advert showing, the call returns false and sends nothing; the list compared below
    // still begins with the load.
    EXPECT_FALSE(sdk.closeOnScreen());
    sdk.initialize();
    seconds(1.0);
    unit.load();
    seconds(1.25);
    unit.show("EXTRALIFE");
    // Must be long enough for the advert to open and shorter than its length. Otherwise the reward
    // would be heard before the button is pressed.
    seconds(2.0);
    ASSERT_TRUE(sdk.closeOnScreen());
    EXPECT_EQ(heard_.back(), "paid at EXTRALIFE") << "the close comes in the next frame";
    frames(1);
    EXPECT_EQ(heard_, (std::vector<std::string>{"loaded", "opened", "paid at EXTRALIFE", "closed"}));
    // Runs past the moment the advert would have ended by itself. That must add neither a late
    // reward nor a second close, so the count stays at four.
    seconds(10.0);
    EXPECT_EQ(heard_.size(), 4u) << "the end of its length finds it gone";
}

TEST_F(SimulatedAdvertsTest, AKindSetUnavailableHasNoAdvertObject)
{
    engine::AdvertSimulationSettings settings;
    settings.appOpen.available = false;
    engine::SimulatedAdvertMediation& sdk = service(settings);
    // An unavailable kind gives a null pointer, which is why callers test the result of unit()
    // before using it. The other kinds keep their objects.
    EXPECT_EQ(sdk.unit(engine::AdvertKind::AppOpen), nullptr);
    EXPECT_NE(sdk.unit(engine::AdvertKind::Interstitial), nullptr);
}

// The settings file of the data folder: good values are taken, a wrong type
// or a value out of range is a warning naming the key and its default is
// kept, a file that is not a JSON object is an error naming it.
struct SettingsCase {
    // Becomes both the test's suffix and part of its folder name, so it must be unique and hold
    // only characters GoogleTest accepts in a test name.
    const char* name;
    const char* file;
    // The value expected after reading, which is the default of 1.0 wherever the file's own value
    // is rejected.
    double loadDelay;
    bool fills;
    // Text the warning must contain. An empty string, never null, means that no warning at all may
    // be logged; the error field works the same way.
    const char* warning;
    const char* error;
};

class AdvertSettingsFileTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(AdvertSettingsFileTest, TheSettingsFileOverridesTheDefaultsKeyByKey)
{
    const SettingsCase& c = GetParam();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("advert-settings-" + std::string(c.name));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so it is closed and its text written out at the end of this
    // statement, before the folder is read.
    std::ofstream(folder / engine::AdvertSimulationSettings::kFileName) << c.file;
    // Created before the read so that the messages logged during it are captured.
    engine::LogCapture log;

    const engine::AdvertSimulationSettings settings = engine::AdvertSimulationSettings::readFrom(folder);
    EXPECT_EQ(settings.interstitial.loadDelay, c.loadDelay);
    EXPECT_EQ(settings.interstitial.fills, c.fills);
    if (*c.warning) {
        EXPECT_TRUE(log.containsAt(engine::LogLevel::Warning, c.warning))
            << ::testing::PrintToString(log.messages(engine::LogLevel::Warning));
    } else {
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    }
    if (*c.error) {
        EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, c.error));
    } else {
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    }
    // Reached even when a check above fails, because EXPECT macros do not leave the test.
    std::filesystem::remove_all(folder);
}

// In the WrongType row the bad loadDelay falls back to 1.0 while the good fills beside it is still
// taken as false. The last two rows fail as whole files, so both values stay at their defaults.
INSTANTIATE_TEST_SUITE_P(
    Files, AdvertSettingsFileTest,
    ::testing::Values(SettingsCase{"Good", R"({"interstitial": {"loadDelay": 2.5, "fills": false}})", 2.5,
                                   false, "", ""},
                      SettingsCase{"WrongType", R"({"interstitial": {"loadDelay": "soon", "fills": false}})",
                                   1.0, false, "\"interstitial.loadDelay\" must be a number", ""},
                      SettingsCase{"OutOfRange", R"({"interstitial": {"loadDelay": -3}})", 1.0, true,
                                   "\"interstitial.loadDelay\" is -3, outside 0 to 3600", ""},
                      SettingsCase{"NotAnObject", R"([1, 2])", 1.0, true, "", "must be one JSON object"},
                      SettingsCase{"NotJson", R"({"interstitial": )", 1.0, true, "", "unreadable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdvertSettingsFile, WithoutTheFileTheServiceFillsEveryKind)
{
    // A missing folder is not a failure: reading it returns the defaults, under which each kind is
    // available, fills and opens.
    const engine::AdvertSimulationSettings settings =
        engine::AdvertSimulationSettings::readFrom(std::filesystem::temp_directory_path() / "no-such-folder");
    EXPECT_TRUE(settings.initialiseSucceeds);
    for (engine::AdvertKind kind :
         {engine::AdvertKind::Interstitial, engine::AdvertKind::Rewarded, engine::AdvertKind::AppOpen}) {
        EXPECT_TRUE(settings.of(kind).available && settings.of(kind).fills && settings.of(kind).opens);
    }
}

} // namespace

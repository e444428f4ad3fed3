/*
 * Checks the desktop platform services one by one and then through a Runtime, where
 * PlatformServices hands out the desktop ones until a fake or another implementation takes their
 * place. A test gets a new temporary folder for the files it writes and a log capture, as many
 * faults are meant to show up as a log entry and a fallback value. Device ids can depend on the
 * files in a data folder, so those tests build several instances over one folder to see what is
 * kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"
#include "engine/platform/ContentSettings.h"
#include "engine/platform/DesktopApplicationInfo.h"
#include "engine/platform/DesktopDeviceIdentity.h"
#include "engine/platform/DesktopNetworkReachability.h"
#include "engine/platform/DesktopScreen.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/LoggedUrlOpener.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SystemUrlOpener.h"

namespace enginetest {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(GAME_TEST_FIXTURES) / "platform";

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device seed;
        // A random suffix keeps runs on one machine out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("platform-test-" + std::to_string(seed()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        // With an error code the removal does not throw, so a leftover folder cannot fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
    engine::LogCapture log_;
};

TEST_F(PlatformTest, TheApplicationSettingsComeFromContent)
{
    const engine::DesktopApplicationInfo fixture =
        engine::DesktopApplicationInfo::fromContent(kFixtures / "settings");
    EXPECT_EQ(fixture.versionText(), "2.5.1");
    EXPECT_EQ(fixture.packageId(), "com.example.fixture");
    EXPECT_EQ(fixture.versionCode(), 0);
    EXPECT_EQ(fixture.platform(), engine::PlatformKind::Desktop);

    // The game's own settings file has the section.
    const engine::DesktopApplicationInfo game = engine::DesktopApplicationInfo::fromContent(GAME_CONTENT_DIR);
    // Only the presence of values is checked, so a new game version needs no change here.
    EXPECT_FALSE(game.versionText().empty());
    EXPECT_FALSE(game.packageId().empty());
    // Counts both reads: neither settings folder may cause an error or a warning.
    EXPECT_EQ(log_.count(engine::LogLevel::Error) + log_.count(engine::LogLevel::Warning), 0);
}

TEST_F(PlatformTest, MissingOrFaultySettingsFallBackToDefaults)
{
    const engine::DesktopApplicationInfo missing = engine::DesktopApplicationInfo::fromContent(folder_);
    EXPECT_EQ(missing.versionText(), engine::DesktopApplicationInfo::kDefaultVersionText);
    EXPECT_EQ(missing.packageId(), engine::DesktopApplicationInfo::kDefaultPackageId);
    EXPECT_EQ(log_.count(engine::LogLevel::Error), 0) << "no settings file is no fault";

    const engine::DesktopApplicationInfo typed =
        engine::DesktopApplicationInfo::fromContent(kFixtures / "wrong-type");
    // The fallback is per key: versionText is refused for its type, while packageId is still
    // taken.
    EXPECT_EQ(typed.versionText(), engine::DesktopApplicationInfo::kDefaultVersionText);
    EXPECT_EQ(typed.packageId(), "com.example.typed");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "application.versionText"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "application.colour"));

    for (const char* broken : {"not-json", "bad-section"}) {
        // Cleared so that the count below covers this folder only.
        log_.clear();
        const engine::DesktopApplicationInfo info =
            engine::DesktopApplicationInfo::fromContent(kFixtures / broken);
        EXPECT_EQ(info.versionText(), engine::DesktopApplicationInfo::kDefaultVersionText) << broken;
        EXPECT_EQ(log_.count(engine::LogLevel::Error), 1) << broken;
    }
}

TEST_F(PlatformTest, SettingsSectionsAreObjects)
{
    EXPECT_EQ(engine::ContentSettings::section(kFixtures / "settings", "other"),
              nlohmann::ordered_json({{"kept", true}}));
    // An absent section, or no settings file at all, is no fault and does not throw.
    EXPECT_TRUE(engine::ContentSettings::section(kFixtures / "settings", "absent").empty());
    EXPECT_TRUE(engine::ContentSettings::section(folder_, "application").is_object());
    // A faulty file throws here, whereas fromContent() turns the same two folders into one logged
    // error each and default values.
    EXPECT_THROW(engine::ContentSettings::section(kFixtures / "bad-section", "application"),
                 engine::FileError);
    EXPECT_THROW(engine::ContentSettings::section(kFixtures / "not-json", "application"),
                 engine::JsonFileError);
}

TEST_F(PlatformTest, TheDeviceIdIsTheMachineIdWhenThereIsOne)
{
    const std::filesystem::path machineId = folder_ / "machine-id";
    engine::Files::writeAtomic(machineId, "0123456789abcdef0123456789ABCDEF\n");

    const engine::DesktopDeviceIdentity identity(folder_ / "data", machineId);

    // The line break at the end is cut off and the mixed case kept.
    EXPECT_EQ(identity.deviceUniqueIdentifier(), "0123456789abcdef0123456789ABCDEF");
    // Nothing is stored, as the machine's own id serves.
    EXPECT_FALSE(engine::Files::exists(folder_ / "data" / engine::DesktopDeviceIdentity::kStoredIdFile));
}

TEST_F(PlatformTest, WithoutAMachineIdAnIdIsMadeOnceAndKept)
{
    // No file, and a machine id not yet initialised, both fall back.
    engine::Files::writeAtomic(folder_ / "uninitialized", "uninitialized\n");
    for (const std::filesystem::path& machineId : {folder_ / "absent", folder_ / "uninitialized"}) {
        // Each pass has its own data folder, so neither finds an id stored by the other.
        const std::filesystem::path data = folder_ / ("data-" + machineId.filename().string());
        const engine::DesktopDeviceIdentity first(data, machineId);
        const std::string id = first.deviceUniqueIdentifier();
        EXPECT_TRUE(engine::DesktopDeviceIdentity::isValidId(id)) << id;
        EXPECT_EQ(first.deviceUniqueIdentifier(), id);

        // A new instance stands for a later run: it must find the id the first one stored.
        const engine::DesktopDeviceIdentity second(data, machineId);
        EXPECT_EQ(second.deviceUniqueIdentifier(), id) << "the same data folder keeps the id";

        // Another folder gets another id, so the id is not worked out from the machine file alone.
        const engine::DesktopDeviceIdentity elsewhere(folder_ / "other-data", machineId);
        EXPECT_NE(elsewhere.deviceUniqueIdentifier(), id);
        // Removed so that the next pass starts this folder without a stored id.
        std::filesystem::remove_all(folder_ / "other-data");
    }
}

TEST_F(PlatformTest, ADamagedStoredIdIsReportedKeptAsideAndReplaced)
{
    const std::filesystem::path data = folder_ / "data";
    const std::filesystem::path stored = data / engine::DesktopDeviceIdentity::kStoredIdFile;
    engine::Files::writeAtomic(stored, "garbage");
    engine::LogCapture log;

    const std::string id = engine::DesktopDeviceIdentity(data, folder_ / "absent").deviceUniqueIdentifier();

    EXPECT_TRUE(engine::DesktopDeviceIdentity::isValidId(id)) << id;
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, stored.string())) << "said, naming the file";
    EXPECT_EQ(engine::Files::readText(folder_ / "data" / "device-id.broken"), "garbage")
        << "the old file kept";
    // The replacement was stored, so the next instance reads it instead of making another.
    EXPECT_EQ(engine::DesktopDeviceIdentity(data, folder_ / "absent").deviceUniqueIdentifier(), id);
}

TEST_F(PlatformTest, AStoredIdThatCannotBeReadIsReportedAndLeftAlone)
{
    // Running as root, permissions do not stop a read: a folder in the file's place does.
    const std::filesystem::path data = folder_ / "data";
    const std::filesystem::path stored = data / engine::DesktopDeviceIdentity::kStoredIdFile;
    // The folder takes the very name of the id file, so the path exists but cannot be read as
    // text.
    std::filesystem::create_directories(stored);
    engine::LogCapture log;

    const std::string id = engine::DesktopDeviceIdentity(data, folder_ / "absent").deviceUniqueIdentifier();

    EXPECT_TRUE(engine::DesktopDeviceIdentity::isValidId(id)) << "this run still has an id";
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, stored.string()));
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Error, "cannot be read"));
    EXPECT_TRUE(std::filesystem::is_directory(stored)) << "left where it is";
    // Unlike a damaged id, one that could not be read is not moved aside.
    EXPECT_FALSE(engine::Files::exists(data / "device-id.broken"));
}

TEST_F(PlatformTest, TheSystemDeviceIdStaysTheSameAcrossInstances)
{
    // No machine id path is given, so the id comes from wherever this system has it. If one must
    // be made, the shared data folder lets both instances agree.
    const engine::DesktopDeviceIdentity first(folder_ / "data");
    const engine::DesktopDeviceIdentity second(folder_ / "data");
    const std::string id = first.deviceUniqueIdentifier();
    EXPECT_TRUE(engine::DesktopDeviceIdentity::isValidId(id)) << id;
    EXPECT_EQ(second.deviceUniqueIdentifier(), id);
}

TEST_F(PlatformTest, TheDesktopNetworkIsLocalOrNone)
{
    const engine::NetworkReachability seen = engine::DesktopNetworkReachability().reachability();
    EXPECT_NE(seen, engine::NetworkReachability::Carrier);
    // Asked from another thread too.
    engine::NetworkReachability fromWorker = engine::NetworkReachability::Carrier;
    // The variable starts as Carrier, so the check fails unless the thread wrote to it; join()
    // makes that write visible before it is read.
    std::thread([&] { fromWorker = engine::DesktopNetworkReachability().reachability(); }).join();
    EXPECT_NE(fromWorker, engine::NetworkReachability::Carrier);
}

TEST_F(PlatformTest, TheDesktopScreenIsSafeWhole)
{
    engine::DesktopScreen screen;
    EXPECT_EQ(screen.width(), 1920);
    EXPECT_EQ(screen.height(), 1080);
    EXPECT_EQ(screen.safeArea(), (engine::ScreenRect{0, 0, 1920, 1080}));

    screen.setSafeArea({0, 40, 1920, 1000});
    EXPECT_EQ(screen.safeArea(), (engine::ScreenRect{0, 40, 1920, 1000}));
    // A new size puts the safe area back to the whole screen, dropping the offset of 40 set above.
    screen.setSize(800, 600);
    EXPECT_EQ(screen.width(), 800);
    EXPECT_EQ(screen.safeArea(), (engine::ScreenRect{0, 0, 800, 600}));
}

TEST_F(PlatformTest, TheRuntimeServiceUsesDesktopBackEndsOrAFake)
{
    engine::RuntimeOptions options;
    options.contentFolder = kFixtures / "settings";
    options.dataFolder = folder_ / "data";
    engine::Runtime runtime(options);
    engine::PlatformServices& platform = runtime.service<engine::PlatformServices>();
    EXPECT_EQ(platform.application().versionText(), "2.5.1");
    EXPECT_EQ(platform.application().platform(), engine::PlatformKind::Desktop);
    EXPECT_TRUE(engine::DesktopDeviceIdentity::isValidId(platform.device().deviceUniqueIdentifier()));
    EXPECT_EQ(platform.screen().width(), 1920);

    // The fake stands in for the application, device, network and screen together; the setters
    // below change what the same PlatformServices reference reports.
    engine::FakePlatform& fake = platform.useFake();
    fake.setPlatform(engine::PlatformKind::Android);
    fake.setVersionCode(42);
    fake.setVersionText("3.0");
    fake.setPackageId("com.example.android");
    fake.setDeviceUniqueIdentifier("a-b-c");
    fake.setReachability(engine::NetworkReachability::Carrier);
    // The size goes before the safe area, the order DesktopScreen needs, where setSize() resets
    // the safe area.
    fake.setScreenSize(1080, 2400);
    fake.setSafeArea({0, 90, 1080, 2220});

    EXPECT_EQ(platform.application().platform(), engine::PlatformKind::Android);
    EXPECT_EQ(engine::enumName(platform.application().platform()), "android");
    EXPECT_EQ(platform.application().versionCode(), 42);
    EXPECT_EQ(platform.application().versionText(), "3.0");
    EXPECT_EQ(platform.application().packageId(), "com.example.android");
    EXPECT_EQ(platform.device().deviceUniqueIdentifier(), "a-b-c");
    EXPECT_EQ(platform.network().reachability(), engine::NetworkReachability::Carrier);
    EXPECT_EQ(platform.networkHandle()->reachability(), engine::NetworkReachability::Carrier);
    EXPECT_EQ(platform.screen().height(), 2400);
    EXPECT_EQ(platform.screen().safeArea(), (engine::ScreenRect{0, 90, 1080, 2220}));

    EXPECT_THROW(platform.setNetwork(nullptr), std::invalid_argument);
    // The desktop network takes the fake's place, so Carrier is no longer reported.
    platform.setNetwork(std::make_shared<engine::DesktopNetworkReachability>());
    EXPECT_NE(platform.network().reachability(), engine::NetworkReachability::Carrier);
}

TEST_F(PlatformTest, OnlyHttpHttpsAndStoreAddressesWithoutBlanksReachTheOpener)
{
    struct Case {
        const char* address;
        bool opened;
    };
    // Accepted are http, https and market, with capitals allowed and text required after "://".
    // Spaces, line breaks and the control character \x7f are refused even after a valid start, and
    // so is text without a scheme, such as "example.com" or "--help".
    const std::vector<Case> cases = {
        {"https://example.com/terms", true},
        {"http://example.com/privacy?lang=en#top", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"market://details?id=com.example.game", true},
        {"https://x/$(touch${IFS}pwned)", true}, // harmless: no shell reads it
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"example.com", false},
        {"https://", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://example.com/\x7f", false},
    };
    engine::RuntimeOptions options;
    options.contentFolder = kFixtures / "settings";
    options.dataFolder = folder_ / "data";
    engine::Runtime runtime(options);
    engine::PlatformServices& platform = runtime.service<engine::PlatformServices>();
    engine::FakePlatform& fake = platform.useFake();
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(platform.openUrl(c.address), c.opened) << c.address;
        if (c.opened) {
            expected.emplace_back(c.address);
        }
    }
    EXPECT_EQ(fake.openedUrls(), expected);
    EXPECT_TRUE(
        log_.containsAt(engine::LogLevel::Error, "not opening 'file:///etc/passwd': only http, https"));
    EXPECT_THROW(platform.setUrlOpener(nullptr), std::invalid_argument);

    // Replaces the fake's opener, so the next address ends up in the log.
    platform.setUrlOpener(std::make_shared<engine::LoggedUrlOpener>());
    EXPECT_TRUE(platform.openUrl("https://example.com/terms"));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Info, "open URL: https://example.com/terms"));
}

TEST_F(PlatformTest, TheSystemOpenerGetsTheAddressAsItsOneArgumentWithoutAShell)
{
    const std::filesystem::path opener = folder_ / "opener.sh";
    const std::filesystem::path written = folder_ / "arguments.txt";
    // The script writes the number of its arguments and then each one, every item followed by "|",
    // so a single argument gives "1|address|".
    engine::Files::writeAtomic(opener,
                               "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + written.string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Holds characters that a shell would act on: command substitution, "&", ";" and backquotes.
    const std::string address = "https://x/$(touch${IFS}pwned)&a=1;b=`id`";
    {
        engine::SystemUrlOpener system(opener.string());
        system.open(address);
        // The script may still be running when open() returns, so wait up to 200 * 10 ms = 2 s for
        // its file.
        for (int wait = 0; wait < 200 && !std::filesystem::exists(written); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // The shell creates the file before printf fills it, so seeing the file is not enough; the
    // pause leaves time for the text.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(engine::Files::readText(written), "1|" + address + "|");
    // Had a shell read the address, "$(touch${IFS}pwned)" would have made this file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));

    // A program that does not exist ends in a logged error, not an exception.
    engine::SystemUrlOpener missing((folder_ / "no-such-opener").string());
    missing.open("https://example.com");
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "cannot open https://example.com: "));
}

} // namespace
} // namespace enginetest

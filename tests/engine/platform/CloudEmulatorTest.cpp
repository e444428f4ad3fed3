/*
 * Runs the local cloud emulator through the files in its data folder: settings and state written
 * by hand go in, and answers, log entries and file contents are checked. A test writes its files
 * before the first call that reaches the emulator. Tasks go through awaited(), which runs frames
 * until they are done, before their results are read. Damaged files are expected to be reported
 * and to keep their contents.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/platform/CloudEmulatorSettings.h"
#include "engine/platform/CloudSdk.h"
#include "engine/platform/CloudSignInError.h"
#include "tests/support/RuntimeTest.h"

namespace {

// A file that cannot be opened gives an empty string, as the stream then yields no characters.
std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the caller goes on.
    std::ofstream(file) << text;
}

// A component whose start fails, as a fault in the game would.
class FailingStart : public engine::Component {
public:
    void start() override { throw std::runtime_error("the door lost its hinge"); }
};

// The local cloud emulator of a run over an empty scene, with a data
// folder of its own.
class CloudEmulatorTest : public enginetest::RuntimeTest {
protected:
    CloudEmulatorTest() : RuntimeTest("cloud")
    {
        useContext("none.json");
        useFrame(0.05);
    }

    engine::CloudSdk& sdk() { return runtime().service<engine::CloudSdk>(); }
    std::filesystem::path cloudFolder() { return dataFolder() / engine::CloudSdk::kFolder; }

    template <class T>
    engine::Task<T> awaited(engine::Task<T> task)
    {
        framesUntil([&task] { return task.done(); });
        return task;
    }
};

TEST_F(CloudEmulatorTest, OnceCrashCollectionIsOnEveryGuardedExceptionIsWrittenAsACrashReport)
{
    start();
    // Fails while collection is still off, and the final count shows that this failure is not
    // written later either.
    world().createObject("Early")->addComponent<FailingStart>();
    frames(1);
    const std::filesystem::path reports = cloudFolder() / "crash-reports.jsonl";
    EXPECT_FALSE(std::filesystem::exists(reports)) << "collection starts off";

    sdk().crash().setCollectionEnabled(true);
    sdk().crash().setUncaughtExceptionsFatal(true);
    world().createObject("Door")->addComponent<FailingStart>();
    frames(1);
    const std::string text = fileText(reports);
    EXPECT_NE(text.find("the door lost its hinge"), std::string::npos) << text;
    // There is no closing quote in the search, so more text may follow the object's name.
    EXPECT_NE(text.find("\"where\":\"Door"), std::string::npos) << text;
    EXPECT_NE(text.find("\"fatal\":true"), std::string::npos) << text;
    // One line per report: only "Door" is in the file.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST_F(CloudEmulatorTest, TheSettingsFileScriptsTheAnswersAndEachFaultyKeyIsAWarningNamingIt)
{
    writeFile(cloudFolder() / "settings.json", R"({
        "name": "TestCloud",
        "dependencies": {"status": "update required", "delay": -1},
        "signIn": {"outcome": "maybe", "innerErrors": ["a", 2]},
        "fetch": {"succeeds": "yes"},
        "remoteValues": {"wait": "25", "count": 3}
    })");
    const engine::CloudEmulatorSettings& settings = sdk().emulatorSettings();
    EXPECT_EQ(settings.name, "TestCloud");
    EXPECT_EQ(settings.dependencyStatus, engine::CloudDependencyStatus::UnavailableUpdateRequired);
    // A rejected value leaves the default: -1 is refused and the delay is 0.1.
    EXPECT_EQ(settings.dependencyDelay, 0.1);
    EXPECT_EQ(settings.signInOutcome, engine::CloudEmulatorSettings::SignInOutcome::Succeeds);
    // One entry that is no string drops the whole list, "a" included, whereas remoteValues below
    // loses only "count".
    EXPECT_TRUE(settings.signInInnerErrors.empty());
    EXPECT_TRUE(settings.fetchSucceeds);
    EXPECT_EQ(settings.remoteValues, (std::map<std::string, std::string>{{"wait", "25"}}));
    for (const char* key : {"dependencies.delay", "signIn.outcome", "signIn.innerErrors", "fetch.succeeds",
                            "remoteValues.count"}) {
        // The quotes around the key make the match cover the full dotted name.
        EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, std::string("\"") + key + "\"")) << key;
    }
}

TEST_F(CloudEmulatorTest, AnUnreadableStateFileIsNamedAndNeverWrittenOver)
{
    const std::filesystem::path state = cloudFolder() / "remote-config.json";
    // JSON cut off in the middle, so it cannot be parsed.
    writeFile(state, "{\"activated\": {\"wait\": 4");
    start();
    sdk().emulatorSettings().remoteValues = {{"wait", "25"}};
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, state.string()));

    EXPECT_TRUE(awaited(sdk().remoteConfig().fetch(std::chrono::seconds(0))).result());
    EXPECT_TRUE(awaited(sdk().remoteConfig().activate()).result());
    // Fetched values still take effect in this run, though the state file stays as it was.
    EXPECT_EQ(sdk().remoteConfig().allValues().at("wait").text, "25");
    EXPECT_EQ(fileText(state), "{\"activated\": {\"wait\": 4");
}

TEST_F(CloudEmulatorTest, ADamagedAccountsFileFailsTheSignInAndIsLeftAsItIs)
{
    const std::filesystem::path accounts = cloudFolder() / "accounts.json";
    // Valid JSON, but an array, so the file is refused for its shape.
    writeFile(accounts, "[1, 2]");
    start();
    engine::Task<std::string> signIn = awaited(sdk().auth().signInAnonymously());
    ASSERT_TRUE(signIn.failed());
    try {
        signIn.result();
    } catch (const engine::CloudSignInError& error) {
        // Asserted first, since the next check reads entry 0.
        ASSERT_EQ(error.innerErrors().size(), 1u);
        EXPECT_NE(error.innerErrors()[0].find(accounts.string()), std::string::npos)
            << error.innerErrors()[0];
    }
    EXPECT_EQ(fileText(accounts), "[1, 2]");
    EXPECT_FALSE(sdk().auth().currentUserId());
}

} // namespace

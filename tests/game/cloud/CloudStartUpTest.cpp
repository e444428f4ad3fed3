/*
 * Drives the cloud start-up, sign-in and sign-out through a whole runtime and checks the order of
 * events, the log and the files left on disk. The fixture puts in a recording crash SDK, and
 * startUp starts the run and subscribes to both services. Tests that need another outcome set the
 * emulator or a scripted sign-in before startUp, step frames until the outcome is heard, then
 * compare the shared event list. That list has to be cleared before a second wait in the same
 * test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/platform/CloudSdk.h"
#include "engine/tasks/Task.h"
#include "game/cloud/CloudSignoutOnExitApplication.h"
#include "game/cloud/FBCloudAuthenticator.h"
#include "game/cloud/FBCloudInitializer.h"
#include "game/cloud/FBCrashService.h"
#include "game/cloud/ICloudAuthenticator.h"
#include "game/cloud/ICloudInitializer.h"
#include "tests/game/cloud/CloudDoubles.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::CloudEmulatorSettings;

std::string fileText(const std::filesystem::path& file)
{
    // A file that cannot be opened reads as an empty string, with no error, so a search in it
    // finds nothing.
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start-up as the basic cloud installer binds it, over the local cloud
// emulator, with every event of the initializer and the authenticator kept
// in order, each with whether it came on the test's (the main) thread.
class CloudStartUpTest : public enginetest::RuntimeTest {
protected:
    CloudStartUpTest() : RuntimeTest("cloud")
    {
        useFrame(0.05);
        useContext("cloud-basic.json");
    }

    // The same recorder goes into every runtime this hook is given, so calls from several runs in
    // one test would add up in one list.
    void prepareRuntime(engine::Runtime& made) override { made.service<engine::CloudSdk>().setCrash(crash_); }

    CloudEmulatorSettings& emulator() { return runtime().service<engine::CloudSdk>().emulatorSettings(); }

    // Starts the run and listens to both services, as their listeners do,
    // before the start-up's first frame.
    void startUp()
    {
        start();
        initializer_ = runtime().container().resolve<ICloudInitializer>();
        authenticator_ = runtime().container().resolve<ICloudAuthenticator>();
        // untilAnnounced looks for the "cloud " prefix: labels of the initializer's two outcomes
        // must start with it and the authenticator's labels must not.
        record(initializer_->OnInitializeCloudSuccessEvent(), "cloud ready");
        record(initializer_->OnInitializeCloudFailedEvent(), "cloud failed");
        record(authenticator_->OnSignInSuccessEvent(), "signed in");
        record(authenticator_->OnSignInFailureEvent(), "sign-in failed");
        record(authenticator_->OnBeforeSignOutEvent(), "signing out");
        record(authenticator_->OnSignOutSuccessEvent(), "signed out");
        auto crashService = world().createObject("Crash")->addComponent<FBCrashService>();
        (void)crashService;
    }

    void record(engine::Event<>& event, std::string name)
    {
        // The name is captured by copy because the parameter is gone when the event is raised. The
        // thread is compared at the raise, so an event from a worker is kept as, say, "signed in
        // off the main thread" and fails the tests' list comparisons.
        event.subscribe([this, name] {
            events_.push_back(std::this_thread::get_id() == mainThread_ ? name
                                                                        : name + " off the main thread");
        });
    }

    // Steps until the start-up has announced its outcome.
    void untilAnnounced()
    {
        // rfind with position 0 can match at the start alone, which makes it a prefix test:
        // "sign-in failed" keeps the frames going, "cloud failed" ends them. The empty check has
        // to come first, as back() on an empty vector is undefined.
        framesUntil([this] { return !events_.empty() && events_.back().rfind("cloud ", 0) == 0; });
    }

    std::shared_ptr<cloudtest::RecordingCrash> crash_ = std::make_shared<cloudtest::RecordingCrash>();
    std::shared_ptr<ICloudInitializer> initializer_;
    std::shared_ptr<ICloudAuthenticator> authenticator_;
    std::vector<std::string> events_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(CloudStartUpTest, SignsInAfterTwoHundredMillisecondsOfRealTimeEvenWithTheGamePaused)
{
    startUp();
    runtime().time().setTimeScale(0.0);
    // Stays short of the 0.2 s delay. With the time scale at 0 game time stands still, so the
    // sign-in that follows shows that the delay counts unscaled time.
    seconds(0.15);
    EXPECT_FALSE(log_.contains("cloud emulator: dependency check"));
    untilAnnounced();

    EXPECT_EQ(events_, (std::vector<std::string>{"signed in", "cloud ready"}));
    EXPECT_TRUE(authenticator_->Authenticated());
    EXPECT_NE(authenticator_->ID(), FBCloudAuthenticator::kUndefinedId);
    EXPECT_TRUE(log_.contains("LocalCloud is ready to use."));
    // The order matters in this comparison: collection is turned on before uncaught exceptions are
    // made fatal.
    EXPECT_EQ(crash_->calls, (std::vector<std::string>{"collect", "fatal"}));
}

TEST_F(CloudStartUpTest, CompletionsOnAWorkerStillRaiseEveryEventOnTheMainThread)
{
    runtime().service<engine::CloudSdk>().setCompletesOnWorker(true);
    startUp();
    // The worker needs time of the machine's clock, which frames do not take.
    framesUntil([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return events_.size() == 2;
    });
    EXPECT_EQ(events_, (std::vector<std::string>{"signed in", "cloud ready"}));
}

TEST_F(CloudStartUpTest, MissingDependenciesAttemptNoSignInAndOnlyAnnounceTheFailureOnce)
{
    emulator().dependencyStatus = engine::CloudDependencyStatus::UnavailableMissing;
    startUp();
    untilAnnounced();
    // The extra time gives a second announcement or a late sign-in the chance to show up before
    // the lists are compared.
    seconds(2.0);

    EXPECT_EQ(events_, (std::vector<std::string>{"cloud failed"}));
    EXPECT_TRUE(
        log_.containsAt(engine::LogLevel::Error, "Could not resolve all LocalCloud dependencies: missing"));
    EXPECT_FALSE(log_.contains("cloud emulator: anonymous sign-in"));
    EXPECT_TRUE(crash_->calls.empty()) << "crash reporting stays off when the start-up fails";
}

TEST_F(CloudStartUpTest, AFailedSignInLogsItsFullTextAndEachInnerErrorThenFailsTheStartUp)
{
    emulator().signInOutcome = CloudEmulatorSettings::SignInOutcome::Fails;
    emulator().signInError = "Network error";
    emulator().signInInnerErrors = {"timeout reaching the server", "socket closed"};
    startUp();
    untilAnnounced();

    EXPECT_EQ(events_, (std::vector<std::string>{"sign-in failed", "cloud failed"}));
    const std::vector<std::string> errors = log_.messages(engine::LogLevel::Error);
    // One error line for the failure itself and one for each of the two inner errors, in their
    // given order. The assertion stops the test before the indices below could run past the end.
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("SignInAnonymouslyAsync encountered an error: ", 0), 0u);
    EXPECT_NE(errors[0].find("Network error"), std::string::npos);
    EXPECT_EQ(errors[1], "Inner exception: timeout reaching the server");
    EXPECT_EQ(errors[2], "Inner exception: socket closed");
    EXPECT_FALSE(authenticator_->Authenticated());
    EXPECT_EQ(authenticator_->ID(), "undefined");
}

TEST_F(CloudStartUpTest, ACancelledSignInIsAnErrorLineAndFailsTheStartUp)
{
    emulator().signInOutcome = CloudEmulatorSettings::SignInOutcome::Cancelled;
    startUp();
    untilAnnounced();
    // A cancelled sign-in raises the same two events as a failed one; the log line is what tells
    // them apart.
    EXPECT_EQ(events_, (std::vector<std::string>{"sign-in failed", "cloud failed"}));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "SignInAnonymouslyAsync was canceled."));
}

TEST_F(CloudStartUpTest, AnExceptionEscapingTheSignInIsLoggedAndAnnouncedAsAFailure)
{
    auto auth = std::make_shared<cloudtest::ScriptedAuth>();
    runtime().service<engine::CloudSdk>().setAuth(auth);
    startUp();
    // The exception is delivered once the sign-in has been asked for, so it arrives through a task
    // the start-up already holds.
    framesUntil([&] { return auth->signIns == 1; });
    auth->pending.setException(std::make_exception_ptr(std::runtime_error("the SDK crashed")));
    untilAnnounced();

    // Unlike a failure that the SDK reports, an exception raises no "sign-in failed": the
    // initializer's outcome is the one event heard.
    EXPECT_EQ(events_, (std::vector<std::string>{"cloud failed"}));
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "the SDK crashed"));
}

TEST_F(CloudStartUpTest, SigningOutAnnouncesItBeforeAndAfterOnceThenReadsSignedOut)
{
    startUp();
    untilAnnounced();
    // Drops the start-up's own events, so the list below holds what the two sign-outs raised.
    events_.clear();

    engine::Task<void> first = authenticator_->SignOut();
    framesUntil([&] { return first.done(); });
    // Begun after the first has finished, when nobody is signed in any more; it completes too but
    // adds no events.
    engine::Task<void> second = authenticator_->SignOut();
    framesUntil([&] { return second.done(); });

    EXPECT_EQ(events_, (std::vector<std::string>{"signing out", "signed out"}));
    EXPECT_TRUE(log_.contains("Trying to log out"));
    EXPECT_TRUE(log_.contains("Disposed"));
    EXPECT_FALSE(authenticator_->Authenticated());
    EXPECT_EQ(authenticator_->ID(), "undefined");
}

TEST_F(CloudStartUpTest, SigningOutBeforeAnySignInRaisesNothingAndLeavesTheSdkAlone)
{
    // Nothing completes this double's pending task and its user stays empty, so the run remains
    // without a signed-in user.
    auto auth = std::make_shared<cloudtest::ScriptedAuth>();
    runtime().service<engine::CloudSdk>().setAuth(auth);
    startUp();
    auto exit = world().createObject("Exit")->addComponent<CloudSignoutOnExitApplication>();
    exit->cloudAuthenticator = authenticator_;
    engine::Task<void> signOut = exit->DOExitApplication();
    frames(1);

    EXPECT_TRUE(signOut.succeeded());
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(auth->signOuts, 0);
    EXPECT_EQ(authenticator_->ID(), "undefined");
}

TEST_F(CloudStartUpTest, TheNextRunSignsInAsTheSameUserWhoseCredentialOnlyProtectedStorageHolds)
{
    startUp();
    untilAnnounced();
    const std::string user = authenticator_->ID();
    // The fixture lets go of the first run's services before the restart. The events must go as
    // well: a "cloud ready" left at the end would satisfy the next untilAnnounced at once.
    initializer_.reset();
    authenticator_.reset();
    events_.clear();
    restart();
    startUp();
    untilAnnounced();

    EXPECT_EQ(authenticator_->ID(), user);
    const std::string secrets = fileText(dataFolder() / "secrets.json");
    ASSERT_NE(secrets.find("cloudAnonymousCredential"), std::string::npos);
    const std::string accounts = fileText(dataFolder() / "cloud" / "accounts.json");
    EXPECT_NE(accounts.find(user), std::string::npos);
    // The credential is the secret's value: nowhere else, not in the log.
    const std::string credential = secrets.substr(secrets.find(':') + 1);
    // From text such as {"name":"abc"}, the part after the first colon is "abc"}, and the value
    // begins after its first quote. This relies on the credential being the first entry in the
    // file.
    const std::string value = credential.substr(credential.find('"') + 1, 44);
    EXPECT_EQ(accounts.find(value), std::string::npos);
    EXPECT_EQ(fileText(dataFolder() / "preferences.json").find(value), std::string::npos);
    EXPECT_FALSE(log_.contains(value));
}

} // namespace

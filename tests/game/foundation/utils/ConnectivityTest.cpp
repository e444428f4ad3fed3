/*
 * Exercises the connectivity checkers against a local HTTP server, from single checks to the
 * repeating loop, and records what their listeners hear and when. The virtual clock advances in
 * frames of 0.25 s; after each one advance() lets open requests finish and then notes their time,
 * so the tests can compare exact moments. InternetConnectionCheckerTool keeps its addresses and
 * last answer in static state shared by all checkers, so SetUp and TearDown both reset it. The
 * light checker reads the platform's reachability instead and is tested on a fake platform.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/di/Container.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/tasks/CancellationSource.h"
#include "engine/web/WebClient.h"
#include "game/foundation/utils/connectivity/ConnectivityChecker.h"
#include "game/foundation/utils/connectivity/InternetConnectionCheckerTool.h"
#include "game/foundation/utils/connectivity/NetworkConnectivityChecker.h"
#include "game/foundation/utils/connectivity/OnCheckConnection.h"
#include "tests/game/foundation/utils/UtilsFixture.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/LoopbackServer.h"

namespace utilstest {

// A reaction that writes down what it heard.
class HeardConnection : public OnCheckConnection {
public:
    static void describe(engine::TypeBuilder<HeardConnection>& type)
    {
        type.base<OnCheckConnection>("OnCheckConnection");
    }
    // Keeps every call in order, repeats included, so a test can see notifications that should not
    // have come.
    void DoOnConnectionStatusChanged(bool _status) override { heard.push_back(_status); }
    std::vector<bool> heard;
};

void RegisterConnectivityTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<HeardConnection>(components, "HeardConnection");
}

namespace {

using namespace std::chrono_literals;
using enginetest::LoopbackAnswer;
using enginetest::LoopbackServer;

constexpr const char* kTestFile = "/connecttest.txt";
constexpr const char* kHome = "/home";

// The checks against a loopback server on the virtual clock. A request runs
// in real time on loopback; while one is in flight the clock is held (frames
// of zero length), so every wait and interval below is exact.
class ConnectivityTest : public UtilsTest {
protected:
    void SetUp() override
    {
        UtilsTest::SetUp();
        // A test that ended early may have left addresses, a time-out or an answer behind in the
        // static state.
        InternetConnectionCheckerTool::Reset();
        server_.answer(kTestFile, LoopbackAnswer::text(200, "Connect Test"));
        // The second address answers with an error by default, so a check comes out online only
        // through the first unless a test changes the answers.
        server_.answer(kHome, LoopbackAnswer::text(500, "broken"));
        // The server's addresses are put in place before the runtime starts, so no checker can run
        // against others.
        InternetConnectionCheckerTool::SetTestUrls({server_.url(kTestFile), server_.url(kHome)});
        start();
    }
    void TearDown() override
    {
        // The runtime ends first, so no checker is still at work when the shared state is reset.
        UtilsTest::TearDown();
        InternetConnectionCheckerTool::Reset();
    }

    engine::WebClient& web() { return runtime().service<engine::WebClient>(); }

    // Lets the requests in flight finish without game or real time passing.
    void settle()
    {
        // Ten seconds of real time bound the wait, so a request that hangs fails the test instead
        // of blocking the suite.
        const auto limit = std::chrono::steady_clock::now() + 10s;
        while (web().inFlight() > 0 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(1ms);
            // A step of zero length lets finished requests be handled while the game clock stands
            // still.
            runtime().step(0.0);
        }
        // A fatal failure leaves only this helper; the calling test goes on and is still marked as
        // failed.
        ASSERT_EQ(web().inFlight(), 0u) << "a request did not end";
    }

    // Frames of 0.25 s for `seconds`, each settled; notes when a request to
    // the test file arrived and what listeners heard.
    void advance(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number does not
        // lose one: 5.0 gives 20.5, cut to 20 frames.
        const int count = static_cast<int>(seconds / 0.25 + 0.5);
        for (int i = 0; i < count; ++i) {
            runtime().step(0.25);
            settle();
            // Noted after settling, when the server has counted the request but the clock still
            // shows the frame that sent it.
            noteRequests();
        }
    }

    void noteRequests()
    {
        // Adds as many entries as the server has counted since the last look; several requests
        // within one frame get the same time.
        while (requestTimes_.size() < server_.requestCount(kTestFile)) {
            requestTimes_.push_back(now());
        }
    }

    double now() { return runtime().time().unscaledTime(); }

    NetworkConnectivityChecker& addChecker(bool startOnStart = true)
    {
        // The flag and the listener are set before the next frame, ahead of the component's own
        // start, so the first notification cannot be missed.
        checker_ = world().createObject("Connectivity")->addComponent<NetworkConnectivityChecker>();
        checker_->startAutomaticCheckOnStart = startOnStart;
        listen(*checker_);
        return *checker_;
    }

    void listen(IConnectivityChecker& checker)
    {
        checker.OnConnectionStatusChanged().subscribe([this](bool status) {
            heard_.push_back(status);
            // Written together with the status, so entry i of one list belongs to entry i of the
            // other.
            heardAt_.push_back(now());
        });
    }

    template <class T>
    T awaitTask(const engine::Task<T>& task)
    {
        // Drives a task to its end without moving the clock, in at most 50 rounds. A task may need
        // several, since one request can lead to another, as when a second address is tried.
        for (int i = 0; i < 50 && !task.done(); ++i) {
            runtime().step(0.0);
            settle();
        }
        // The expectation marks the test as failed if the rounds ran out before the task ended.
        EXPECT_TRUE(task.done());
        return task.result();
    }

    LoopbackServer server_;
    engine::Ref<NetworkConnectivityChecker> checker_;
    std::vector<bool> heard_;
    std::vector<double> heardAt_;
    std::vector<double> requestTimes_;
};

TEST_F(ConnectivityTest, OnlineTheFirstCheckNotifiesOnceAndChecksRepeatEveryFiveSeconds)
{
    addChecker();
    advance(0.25);
    const double first = now();
    EXPECT_EQ(heard_, std::vector<bool>{true});
    EXPECT_TRUE(checker_->IsConnectionAvailable());

    // Twenty seconds are 80 frames. With 5 s between checks that gives four more requests, the
    // last one exactly on the final frame.
    advance(20.0);
    EXPECT_EQ(heard_, std::vector<bool>{true});
    // Comparing doubles for equality works because 0.25 and its multiples are exact in binary, so
    // the sums carry no rounding error.
    EXPECT_EQ(requestTimes_, (std::vector<double>{first, first + 5, first + 10, first + 15, first + 20}));
    // The second address is only tried when the first fails.
    EXPECT_EQ(server_.requestCount(kHome), 0u);
}

TEST_F(ConnectivityTest, OfflineChecksRepeatEveryHalfSecondAndTheReturnIsToldOnce)
{
    // The answers fall on the checks at 0 and 5 s (online), at 10, 10.5 and 11 s (offline) and at
    // 11.5 s (online again). The pause after a check follows its outcome: 5 s when online, 0.5 s
    // when offline.
    server_.answerSequence(kTestFile, {LoopbackAnswer::text(200, "ok"), LoopbackAnswer::text(200, "ok"),
                                       LoopbackAnswer::text(503, "down"), LoopbackAnswer::text(503, "down"),
                                       LoopbackAnswer::text(503, "down"), LoopbackAnswer::text(200, "ok")});
    addChecker();
    advance(0.25);
    const double first = now();
    advance(25.0);
    EXPECT_EQ(heard_, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(heardAt_, (std::vector<double>{first, first + 10, first + 11.5}));
    const std::vector<double> expected{first,      first + 5,    first + 10,  first + 10.5,
                                       first + 11, first + 11.5, first + 16.5};
    // Only the first seven times are compared; 25 s leave room for another check at 21.5 s.
    EXPECT_EQ(std::vector<double>(requestTimes_.begin(), requestTimes_.begin() + 7), expected);
    // Each offline check tried both addresses.
    EXPECT_EQ(server_.requestCount(kHome), 3u);
}

TEST_F(ConnectivityTest, TheServerGoingDownAndUpAgainIsHeardAsEachChange)
{
    addChecker();
    advance(0.25);
    // The first check has already passed, so the loss shows only at the next one, 5 s later.
    server_.stop();
    advance(5.0);
    EXPECT_EQ(heard_, (std::vector<bool>{true, false}));
    EXPECT_FALSE(checker_->IsConnectionAvailable());
    // Several half-second checks fail in this time, but the status stays the same and nobody is
    // told again.
    advance(2.0);
    EXPECT_EQ(heard_, (std::vector<bool>{true, false}));
    server_.start();
    // Half a second is enough, as the loop is still on its short offline interval.
    advance(0.5);
    EXPECT_EQ(heard_, (std::vector<bool>{true, false, true}));
    advance(10.0);
    EXPECT_EQ(heard_, (std::vector<bool>{true, false, true}));
}

TEST_F(ConnectivityTest, OnlyAFinalAnswerOfTwoHundredsCountsAsOnline)
{
    LoopbackServer tls(LoopbackServer::Security::SelfSignedTls);
    tls.answer("/", LoopbackAnswer::text(200, "home"));
    enginetest::ClosedPort closed;
    server_.answer("/ok", LoopbackAnswer::text(204, ""));
    server_.answer("/missing", LoopbackAnswer::text(404, "no"));
    // A network's sign-in portal answers every address with a redirect to
    // its own page.
    server_.redirect("/portal", "/sign-in");
    server_.answer("/sign-in", LoopbackAnswer::text(200, "sign in here"));
    server_.redirect("/loop", "/loop");
    // The answer is held back for 3000 ms, well past the time-out set below.
    server_.answer("/late", LoopbackAnswer::text(200, "late").after(3000ms));
    InternetConnectionCheckerTool::SetTimeOut(300);
    struct Case {
        std::string name;
        std::vector<std::string> urls;
        bool online;
    };
    // Addresses are tried in order until one gives a final success: a refused or 404 first address
    // followed by a 204 is still online. With an empty list nothing can succeed, so the result is
    // offline.
    const std::vector<Case> cases{
        {"first refused, second answers", {closed.url(kTestFile), server_.url("/ok")}, true},
        {"refused", {closed.url(kTestFile)}, false},
        {"first 404, second answers", {server_.url("/missing"), server_.url("/ok")}, true},
        {"a redirect, even to an answer", {server_.url("/portal")}, false},
        {"redirects to the end", {server_.url("/loop")}, false},
        {"an error status", {server_.url(kHome)}, false},
        {"a certificate nobody signed", {tls.url("/")}, false},
        {"past the time-out", {server_.url("/late")}, false},
        {"no address", {}, false},
    };
    for (const Case& c : cases) {
        InternetConnectionCheckerTool::SetTestUrls(c.urls);
        // Forced, because an unforced check could return the answer kept from the case before.
        EXPECT_EQ(awaitTask(InternetConnectionCheckerTool::Check({}, true)), c.online) << c.name;
        // The kept value must follow each case in both directions, down to false as well as up to
        // true.
        EXPECT_EQ(InternetConnectionCheckerTool::GetCachedValue(), c.online) << c.name;
    }
    // The portal's target answers 200, so following the redirect would report a captive network as
    // online.
    EXPECT_EQ(server_.requestCount("/sign-in"), 0u) << "no redirect is followed";
    EXPECT_EQ(server_.requestCount("/loop"), 1u);
}

TEST_F(ConnectivityTest, TheInstantCheckRunsOnAWorkerWithoutDeadlockingTheMainThread)
{
    NetworkConnectivityChecker& checker = addChecker(false);
    // A frame-driven check of the same addresses is in flight and cannot move
    // while the main thread is held.
    engine::Task<bool> inFlight = InternetConnectionCheckerTool::Check({}, true);
    // Makes sure that the request really is open before the main thread is held.
    EXPECT_EQ(web().inFlight(), 1u);

    // The call returns its answer directly, so no frame can run meanwhile. Joining the open check
    // would block for good, since that one needs frames from this very thread.
    EXPECT_TRUE(checker.IsConnectionAvailableInstant());
    EXPECT_EQ(heard_, std::vector<bool>{true});
    // The second answer equals the first, so listeners are not told again.
    EXPECT_TRUE(checker.IsConnectionAvailableInstant());
    EXPECT_EQ(heard_, std::vector<bool>{true});
    // Once frames run again, the check that was held finishes as usual.
    EXPECT_TRUE(awaitTask(inFlight));

    server_.stop();
    EXPECT_FALSE(checker.IsConnectionAvailableInstant());
    EXPECT_EQ(heard_, (std::vector<bool>{true, false}));
    // Instant checks inform listeners but do not start the repeating loop.
    EXPECT_FALSE(checker.AutomaticCheckStarted());
}

TEST_F(ConnectivityTest, TheAwaitedCheckNotifiesAChangeAndACancelledOneLearnsNothing)
{
    NetworkConnectivityChecker& checker = addChecker(false);
    EXPECT_TRUE(awaitTask(checker.IsConnectionAvailableInstantAsync({})));
    EXPECT_EQ(heard_, std::vector<bool>{true});

    // Cancelled mid-request: false, but the known status stays and nobody
    // is told the connection was lost.
    server_.answer(kTestFile, LoopbackAnswer::text(200, "slow").after(2000ms));
    engine::CancellationSource source;
    engine::Task<bool> checking = checker.IsConnectionAvailableInstantAsync(source.token());
    // One step with the clock held, so that the cancel meets a check already under way.
    runtime().step(0.0);
    source.cancel();
    // False here means only that the check was given up; the two expectations below keep it apart
    // from a real loss.
    EXPECT_FALSE(awaitTask(checking));
    EXPECT_TRUE(InternetConnectionCheckerTool::GetCachedValue());
    EXPECT_EQ(heard_, std::vector<bool>{true});
}

TEST_F(ConnectivityTest, AskingBeforeAnyCheckGivesFalseAndStartsTheLoopEvenBeforeStart)
{
    NetworkConnectivityChecker& checker = addChecker(false);
    // Its start has not run yet: the loop uses the source made with it.
    EXPECT_FALSE(checker.IsConnectionAvailable());
    // The question itself starts the loop, although the checker was told not to begin on start.
    EXPECT_TRUE(checker.AutomaticCheckStarted());
    // The loop sends its first request within the call, so settling is enough to get the answer,
    // with no game time passed.
    settle();
    EXPECT_EQ(heard_, std::vector<bool>{true});
    EXPECT_TRUE(checker.IsConnectionAvailable());
    // Online, the next check is due after 5 s, which makes exactly two requests.
    advance(5.0);
    EXPECT_EQ(server_.requestCount(kTestFile), 2u);
}

TEST_F(ConnectivityTest, DestroyingTheCheckerEndsItsLoopWithoutAWord)
{
    addChecker();
    advance(0.25);
    // The delay keeps the request open long enough for the test to act while it is in flight.
    server_.answer(kTestFile, LoopbackAnswer::text(503, "down").after(200ms));
    advance(5.0); // the next check is in flight... and settled: offline
    EXPECT_EQ(heard_, (std::vector<bool>{true, false}));

    // Destroyed while a request is in flight and again while waiting.
    runtime().step(0.25);
    // Two frames make up the half-second offline interval, so the next request is now out. Plain
    // steps are used because advance() would settle it.
    runtime().step(0.25);
    EXPECT_EQ(web().inFlight(), 1u);
    world().destroy(checker_->object());
    runtime().step(0.0);
    // The open request still runs to its end, and its answer must reach no listener.
    settle();
    advance(10.0);
    EXPECT_FALSE(checker_);
    EXPECT_EQ(heard_, (std::vector<bool>{true, false}));
    // At the offline pace, 5 s would bring about ten more requests, so an unchanged count shows
    // that the loop has ended.
    const std::size_t asked = server_.requestCount(kTestFile);
    advance(5.0);
    EXPECT_EQ(server_.requestCount(kTestFile), asked);
}

TEST_F(ConnectivityTest, ChecksThatAreNotForcedWaitForTheOneInProgressAndShareItsAnswer)
{
    engine::Task<bool> forced = InternetConnectionCheckerTool::Check({}, true);
    engine::Task<bool> first = InternetConnectionCheckerTool::Check({}, false);
    engine::Task<bool> second = InternetConnectionCheckerTool::Check({}, false);
    // No frame has run since the three calls, so both unforced checks are still waiting for the
    // forced one.
    EXPECT_FALSE(first.done());
    EXPECT_FALSE(second.done());
    EXPECT_TRUE(awaitTask(forced));
    // Only the forced task was driven; the other two ended along with it, and the single request
    // below shows that they sent none of their own.
    EXPECT_TRUE(first.done() && first.result());
    EXPECT_TRUE(second.done() && second.result());
    EXPECT_EQ(server_.requestCount(kTestFile), 1u);

    // A valid answer is reused at once; a forced check always asks.
    engine::Task<bool> reused = InternetConnectionCheckerTool::Check({}, false);
    // Done without a step: the answer comes from the kept value.
    EXPECT_TRUE(reused.done() && reused.result());
    EXPECT_TRUE(awaitTask(InternetConnectionCheckerTool::Check({}, true)));
    EXPECT_EQ(server_.requestCount(kTestFile), 2u);

    // Validity ends: 0 s makes the next check ask again.
    InternetConnectionCheckerTool::SetTimeBetweenPositiveChecks(0.0f);
    // Not forced, yet it sends a third request, because the kept answer has run out.
    EXPECT_TRUE(awaitTask(InternetConnectionCheckerTool::Check({}, false)));
    EXPECT_EQ(server_.requestCount(kTestFile), 3u);
}

TEST_F(ConnectivityTest, TheLightCheckerReadsReachabilityInRealTime)
{
    engine::FakePlatform& platform = runtime().service<engine::PlatformServices>().useFake();
    platform.setReachability(engine::NetworkReachability::None);
    // Scaled time stands still from here on, so the checker can only notify if it measures its
    // waits in unscaled time.
    runtime().time().setTimeScale(0.0);
    engine::Ref<ConnectivityChecker> checker =
        world().createObject("Light")->addComponent<ConnectivityChecker>();
    checker->checkInterval = 2.0f;
    listen(*checker);
    // The component woke inside addComponent, while reachability was still None; that is the
    // status it holds.
    const double woke = now();
    EXPECT_FALSE(checker->IsConnectionAvailable());

    platform.setReachability(engine::NetworkReachability::Carrier);
    // The direct questions read the present reachability, but they neither notify listeners nor
    // replace the pending first notification.
    EXPECT_TRUE(checker->IsConnectionAvailableInstant());
    EXPECT_TRUE(awaitTask(checker->IsConnectionAvailableInstantAsync({})));
    // The first notification carries the status read at wake, whatever it is.
    frames(4);
    EXPECT_EQ(heard_, std::vector<bool>{false});
    // Four frames are 1 s, when the status from waking is sent, although the platform already
    // reports a carrier.
    EXPECT_EQ(heardAt_, std::vector<double>{woke + 1.0});
    // Eight frames are the 2 s of checkInterval, so the reading at 3 s finds the carrier and
    // reports the change.
    frames(8);
    EXPECT_EQ(heard_, (std::vector<bool>{false, true}));
    EXPECT_EQ(heardAt_, (std::vector<double>{woke + 1.0, woke + 3.0}));
    EXPECT_TRUE(checker->IsConnectionAvailable());
    platform.setReachability(engine::NetworkReachability::LocalNetwork);
    // Four seconds cover two more readings. Carrier and local network both count as connected, so
    // no third notification comes.
    frames(16);
    EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(ConnectivityTest, AnAuthoredReactionHearsTheInjectedCheckerUntilDestroyed)
{
    // A fresh runtime whose container binds the checker before start.
    endRun();
    // Stands in for a real checker; the test only raises its event, so the fixed answers do not
    // matter.
    class FakeChecker : public IConnectivityChecker {
    public:
        engine::Event<bool>& OnConnectionStatusChanged() override { return changed; }
        bool IsConnectionAvailable() override { return false; }
        bool IsConnectionAvailableInstant() override { return false; }
        engine::Task<bool> IsConnectionAvailableInstantAsync(engine::CancellationToken) override
        {
            return {};
        }
        engine::Event<bool> changed;
    };
    auto fake = std::make_shared<FakeChecker>();
    // Bound before start, so the reaction created later receives this very instance; the test
    // keeps its own pointer to raise the event.
    runtime().container().bind<IConnectivityChecker>().toInstance(fake);
    ASSERT_TRUE(runtime().start(0));
    engine::Ref<HeardConnection> reaction = world().createObject("Reaction")->addComponent<HeardConnection>();
    // The checker is already injected when addComponent returns, while listening begins only
    // later.
    EXPECT_EQ(reaction->connectivityChecker, fake);
    fake->changed.raise(true);
    EXPECT_TRUE(reaction->heard.empty()); // it listens from its start
    runtime().step(0.25);
    fake->changed.raise(false);
    fake->changed.raise(true);
    EXPECT_EQ(reaction->heard, (std::vector<bool>{false, true}));
    world().destroy(reaction->object());
    runtime().step(0.25);
    // The fake outlives the reaction, so a subscription left behind would call into a destroyed
    // component on the next raise.
    EXPECT_EQ(fake->changed.subscriberCount(), 0u);
    fake->changed.raise(false);
}

} // namespace
} // namespace utilstest

/*
 * Drives the interstitial, rewarded and app-open displayers over a simulated advert service and
 * checks when a request is accepted, what its task answers and what the manager counts. A test
 * first calls build or buildAndLoad, which fill the container that the accessors resolve from, and
 * then moves the clock with seconds(). CanDisplayAd may refuse a request and announce a reason;
 * DisplayAd returns a task that ends with true or false, at once or some seconds later. Results
 * are read from the task, the manager's counters and the log, so the order of requests and steps
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/monetization/ads/manager/AdsManagerBase.h"
#include "tests/game/monetization/AdvertFixture.h"

namespace monetizationtest {
namespace {

using AdvertDisplayTest = AdvertTest;

TEST_F(AdvertDisplayTest, TheFrequencyLimitRefusesAtExactlyItsSecondsAndAcceptsOneLater)
{
    // Loading leaves the clock at second 3, where the sums below begin.
    buildAndLoad();
    std::vector<std::string> refused;
    interstitials().OnDisplayAdAttemptEvent().subscribe(
        [&](const std::string& placement, const std::string& reason) {
            refused.push_back(placement + " " + reason);
        });

    // The first interstitial of the run is accepted, at second 3.
    ASSERT_TRUE(interstitials().CanDisplayAd("STARTUP", false));
    interstitials().DisplayAd("STARTUP", false).forget();
    EXPECT_EQ(manager().DisplayedIVAmount(), 1);
    EXPECT_EQ(interstitials().LastDisplayedPlacement(), std::optional<std::string>("STARTUP"));

    // 3 + 27 = 30, exactly the limit. The interstitial requested at second 3 does not bring the
    // count down to 27: no rewarded advert has been requested, so that kind still counts from
    // second 0 and the larger value, 30, is reported.
    seconds(27.0);
    ASSERT_EQ(runtime().time().time(), 30.0);
    // With an advert ready, the refusal below can come only from the limit and not from an empty
    // cache.
    ASSERT_TRUE(manager().IsIVLoaded()) << "the next advert has loaded";
    ASSERT_EQ(manager().ElapsedTimeWithoutDisplayingAds(), 30);
    EXPECT_FALSE(interstitials().CanDisplayAd("LOSE_LIFE", false));
    EXPECT_EQ(refused, std::vector<std::string>{"LOSE_LIFE TooSoon"});
    EXPECT_TRUE(log_.contains("DisplayAdAttemp: PlacementName = LOSE_LIFE, Reason = TooSoon"));

    // Second 31 is the first whole second above the limit.
    seconds(1.0);
    EXPECT_TRUE(interstitials().CanDisplayAd("LOSE_LIFE", false));

    // A remote setting moves the limit.
    interstitials().SetAdsFrecuencyLimit(40);
    // The count is still 31, so a limit of 40 turns the request that was just accepted back into a
    // refusal.
    EXPECT_FALSE(interstitials().CanDisplayAd("LOSE_LIFE", false));
}

TEST_F(AdvertDisplayTest, WithoutAnAdvertReadyAnInterstitialOrRewardedRequestIsRefusedAsNotCached)
{
    // The service starts normally, but no load of the three kinds brings an advert.
    engine::AdvertSimulationSettings empty;
    empty.interstitial.fills = false;
    empty.rewarded.fills = false;
    empty.appOpen.fills = false;
    build(empty);
    std::vector<std::string> refused;
    // The displayers share the IAdsDisplayer base, so one handler can gather their refusals in a
    // single list, in the order they are made.
    for (IAdsDisplayer* displayer : std::vector<IAdsDisplayer*>{&interstitials(), &rewarded(), &appOpen()}) {
        displayer->OnDisplayAdAttemptEvent().subscribe(
            [&](const std::string& placement, const std::string& reason) {
                refused.push_back(placement + " " + reason);
            });
    }
    EXPECT_FALSE(interstitials().CanDisplayAd("STARTUP", false));
    EXPECT_TRUE(refused.empty()) << "before the start-up the refusal is silent";

    // By second 3 the service has answered its start-up, and from then on a refusal carries a
    // reason.
    seconds(3.0);
    EXPECT_FALSE(interstitials().CanDisplayAd("STARTUP", false));
    EXPECT_FALSE(rewarded().CanDisplayAd("RECHARGE_WEAPON", false));
    EXPECT_FALSE(appOpen().CanDisplayAd("LAUNCH", false));
    EXPECT_EQ(refused, (std::vector<std::string>{"STARTUP NotCached", "RECHARGE_WEAPON NotCached"}))
        << "the app-open displayer announces no refusal";
    // The result is read without a step in between, so a refused task has to be finished when
    // DisplayAd returns.
    EXPECT_FALSE(rewarded().DisplayAd("RECHARGE_WEAPON", false).result());
}

TEST_F(AdvertDisplayTest,
       TheElapsedTimeCountsFromTheOlderRequestInRoundedGameSecondsAndStandsStillWhilePaused)
{
    build();
    // The request notices are raised by hand through the base class, which tests the counters
    // without showing an advert. The reference cast throws if the bound manager is of another
    // type.
    auto& counters = dynamic_cast<AdsManagerBase&>(manager());
    EXPECT_EQ(manager().ElapsedTimeWithoutDisplayingAds(), 0);

    seconds(12.5);
    EXPECT_EQ(manager().ElapsedTimeWithoutDisplayingAds(), 12) << "12.5 rounds to even";
    seconds(1.0);
    EXPECT_EQ(manager().ElapsedTimeWithoutDisplayingAds(), 14) << "13.5 rounds to even";

    // 13.5 + 86.5 puts the interstitial request at second 100. At second 110 its age is 10 and the
    // rewarded age is 110, and the larger one is reported.
    seconds(86.5);
    counters.OnDisplayIV("STARTUP");
    seconds(10.0);
    EXPECT_EQ(manager().ElapsedTimeWithoutDisplayingAds(), 110)
        << "a kind never asked for counts from second 0";

    // Requested at second 110, so at 115 the interstitial age is 15 and the rewarded age is 5.
    counters.OnDisplayRV("RECHARGE_WEAPON");
    seconds(5.0);
    EXPECT_EQ(manager().ElapsedTimeWithoutDisplayingAds(), 15) << "the larger of the two";

    // Game time stays at 115 while real time runs on for another 20 seconds, so the count must not
    // move.
    runtime().time().setTimeScale(0.0);
    seconds(20.0);
    EXPECT_EQ(manager().ElapsedTimeWithoutDisplayingAds(), 15);
    EXPECT_EQ(manager().DisplayedIVAmount(), 1);
    EXPECT_EQ(manager().DisplayedRVAmount(), 1);
    EXPECT_EQ(manager().DisplayedAOAAmount(), 0);
}

TEST_F(AdvertDisplayTest, RemovalConditionsAreAskedInOrderUntilTheFirstThatAnswersTrue)
{
    build();
    EXPECT_FALSE(manager().IsIVAdsRemoved());
    EXPECT_FALSE(manager().IsRVAdsRemoved());

    std::vector<std::string> asked;
    manager().AddRemoveIVAdsOption([&] {
        asked.emplace_back("purchase");
        return false;
    });
    // An empty condition is skipped: the list expected below shows that the asking continues past
    // it to "promotion".
    manager().AddRemoveIVAdsOption(nullptr);
    manager().AddRemoveIVAdsOption([&] {
        asked.emplace_back("promotion");
        return true;
    });
    // Stands behind a condition that answers true, so an entry from it would show that the asking
    // had not stopped.
    manager().AddRemoveIVAdsOption([&] {
        asked.emplace_back("never asked");
        return true;
    });
    EXPECT_TRUE(manager().IsIVAdsRemoved());
    EXPECT_EQ(asked, (std::vector<std::string>{"purchase", "promotion"}));
    EXPECT_FALSE(manager().IsRVAdsRemoved()) << "each kind keeps its own conditions";
}

TEST_F(AdvertDisplayTest, RemovedInterstitialsAreCountedButNotShownAndTakeTheAppOpenAdvertsWithThem)
{
    buildAndLoad();
    manager().AddRemoveIVAdsOption([] { return true; });

    EXPECT_TRUE(interstitials().CanDisplayAd("LOSE_LIFE", false));
    // The task is already finished with true, so a caller carries on as if the advert had been
    // shown, and the request is still counted and its placement kept.
    EXPECT_TRUE(interstitials().DisplayAd("LOSE_LIFE", false).result());
    EXPECT_EQ(manager().DisplayedIVAmount(), 1);
    EXPECT_EQ(interstitials().LastDisplayedPlacement(), std::optional<std::string>("LOSE_LIFE"));

    // Only an interstitial condition was added, yet the app-open displayer obeys it as well.
    EXPECT_TRUE(appOpen().CanDisplayAd("LAUNCH", false));
    const engine::Task<bool> launch = appOpen().DisplayAd("LAUNCH", false);
    ASSERT_TRUE(launch.done());
    EXPECT_TRUE(launch.result());
    // A show sent late would have reached the log by now, which makes its absence meaningful.
    seconds(1.0);
    EXPECT_FALSE(log_.contains(" show at ")) << "nothing reaches the service";

    // Asked to ignore the removal, the interstitial is shown.
    interstitials().DisplayAd("GHOST_MODE", true).forget();
    seconds(0.5);
    EXPECT_TRUE(log_.contains("adverts: interstitial show at GHOST_MODE"));
}

TEST_F(AdvertDisplayTest, ARewardedAdvertIsTrueWhenEarnedAndFalseWhenClosedBeforeItsEnd)
{
    buildAndLoad();
    const engine::Task<bool> watched = rewarded().DisplayAd("COMPLETE_INTERACTION", false);
    // Long enough for the advert to open, play to its end and close.
    seconds(11.0);
    ASSERT_TRUE(watched.done());
    EXPECT_TRUE(watched.result());
    EXPECT_TRUE(log_.contains("[ADS] RV Reward Received!"));
    EXPECT_EQ(manager().DisplayedRVAmount(), 1);

    // The displayer loads a new rewarded advert after each one shown; this gives that load time to
    // answer.
    seconds(2.0);
    ASSERT_TRUE(rewarded().CanDisplayAd("RECHARGE_WEAPON", false)) << "the next one has loaded";
    const engine::Task<bool> skipped = rewarded().DisplayAd("RECHARGE_WEAPON", false);
    seconds(2.0);
    ASSERT_TRUE(sdk().closeOnScreen()) << "the player closes it half-way";
    // Closing does not settle the task at once. It is still open after 0.25 s and false by 1 s,
    // which leaves room for a reward notice that arrives after the closing notice.
    seconds(0.25);
    EXPECT_FALSE(skipped.done()) << "a late reward may still come";
    seconds(0.75);
    ASSERT_TRUE(skipped.done());
    EXPECT_FALSE(skipped.result());
    EXPECT_TRUE(log_.contains("[ADS] RV Closed without reward."));
}

TEST_F(AdvertDisplayTest, RemovedRewardedAdvertsAnswerTrueAtOnceUnlessTheRemovalIsIgnored)
{
    buildAndLoad();
    manager().AddRemoveRVAdsOption([] { return true; });
    const engine::Task<bool> free = rewarded().DisplayAd("HINT_UNLOCKPUZLE_INFO", false);
    ASSERT_TRUE(free.done());
    EXPECT_TRUE(free.result());
    seconds(0.5);
    EXPECT_FALSE(log_.contains("adverts: rewarded show"));

    // The removal condition is still in place; the second argument alone makes this request reach
    // the service.
    const engine::Task<bool> watched = rewarded().DisplayAd("HINT_UNLOCKPUZLE_INFO", true);
    seconds(11.0);
    EXPECT_TRUE(log_.contains("adverts: rewarded show at HINT_UNLOCKPUZLE_INFO"));
    EXPECT_TRUE(watched.done() && watched.result());
}

// An advert the service never opens ends its wait with false after ten
// seconds of real time, also while the game stands paused; one that opens
// is never cut off.
struct TimeoutCase {
    const char* name;
    engine::AdvertKind kind;
    // Log line expected when the wait runs out. It is counted with lines(), which compares whole
    // messages.
    const char* timedOut;
    // Log line expected when the opening of the advert calls the time-out off.
    const char* cancelled;
};

class AdvertTimeoutTest : public AdvertTest, public ::testing::WithParamInterface<TimeoutCase> {
protected:
    // Every kind other than Rewarded goes to the app-open displayer, so a case for interstitials
    // would need a branch of its own.
    engine::Task<bool> display(const std::string& placement)
    {
        return GetParam().kind == engine::AdvertKind::Rewarded ? rewarded().DisplayAd(placement, false)
                                                               : appOpen().DisplayAd(placement, false);
    }
};

TEST_P(AdvertTimeoutTest, AnAdvertThatNeverOpensIsFalseAfterTenSecondsOfRealTime)
{
    engine::AdvertSimulationSettings settings;
    // An hour puts the opening far beyond the end of the test.
    settings.of(GetParam().kind).openDelay = 3600.0;
    buildAndLoad(settings);
    // Paused only after loading. From here game time stands still, so a time-out counted in game
    // time would never end the wait.
    runtime().time().setTimeScale(0.0);
    const engine::Task<bool> shown = display("LAUNCH");
    // 9.75 s is just short of the ten seconds; the next half second brings it to 10.25.
    seconds(9.75);
    EXPECT_FALSE(shown.done());
    seconds(0.5);
    ASSERT_TRUE(shown.done());
    EXPECT_FALSE(shown.result());
    EXPECT_EQ(lines(GetParam().timedOut), 1);
}

TEST_P(AdvertTimeoutTest, AnAdvertThatOpensOutlastsTheTimeOut)
{
    engine::AdvertSimulationSettings settings;
    // Twice the time-out: at second 15 the advert is still on screen, where a time-out left
    // running would have ended the wait at 10. At second 21 it has closed by itself.
    settings.of(GetParam().kind).length = 20.0;
    buildAndLoad(settings);
    const engine::Task<bool> shown = display("LAUNCH");
    seconds(15.0);
    EXPECT_FALSE(shown.done());
    EXPECT_EQ(lines(GetParam().cancelled), 1);
    seconds(6.0);
    ASSERT_TRUE(shown.done());
    EXPECT_TRUE(shown.result());
    EXPECT_FALSE(log_.contains(GetParam().timedOut));
}

// The game quitting (or the displayer going) while an advert is on screen
// ends the wait false; before, the wait held itself and its caller for ever.
TEST_P(AdvertTimeoutTest, AnAdvertOnScreenWhenItsDisplayerGoesEndsTheWaitFalse)
{
    engine::AdvertSimulationSettings settings;
    settings.of(GetParam().kind).length = 20.0;
    buildAndLoad(settings);
    const engine::Task<bool> shown = display("LAUNCH");
    seconds(1.0);
    // The advert must still be on screen here, otherwise the destruction below would test nothing.
    ASSERT_FALSE(shown.done());
    if (GetParam().kind == engine::AdvertKind::Rewarded) {
        // The world destroys components, so the cast goes from the displayer interface to the
        // component behind it.
        world().destroy(dynamic_cast<engine::Component&>(rewarded()));
    } else {
        world().destroy(dynamic_cast<engine::Component&>(appOpen()));
    }
    seconds(0.5);
    ASSERT_TRUE(shown.done());
    EXPECT_FALSE(shown.result());
}

// The last argument names each instance after its case, so the names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, AdvertTimeoutTest,
                         ::testing::Values(TimeoutCase{"Rewarded", engine::AdvertKind::Rewarded,
                                                       "[ADS] RV Timed out!", "[ADS] RV Cancel Timeout."},
                                           TimeoutCase{"AppOpen", engine::AdvertKind::AppOpen,
                                                       "[ADS] AOA Timed out!", "[ADS] AOA Cancel Timeout."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertDisplayTest, AnAppOpenAdvertIsTrueWhenItClosesAndFalseWhenItFailsToOpen)
{
    buildAndLoad();
    const engine::Task<bool> shown = appOpen().DisplayAd("LAUNCH", false);
    seconds(6.0);
    ASSERT_TRUE(shown.done());
    EXPECT_TRUE(shown.result());
    EXPECT_TRUE(log_.contains("[ADS] AOA Closed Event received!"));
    EXPECT_EQ(manager().DisplayedAOAAmount(), 1);

    // Goes straight to DisplayAd without asking CanDisplayAd, so the missing advert shows up as a
    // failed opening.
    const engine::Task<bool> again = appOpen().DisplayAd("LAUNCH", false);
    // Half a second is far below the ten-second time-out, so it is the failure notice that ends
    // this wait.
    seconds(0.5);
    ASSERT_TRUE(again.done()) << "nothing reloads app-open adverts, so the show fails";
    EXPECT_FALSE(again.result());
    EXPECT_TRUE(log_.contains("[ADS] AOA Failed Event received!"));
}

} // namespace
} // namespace monetizationtest

/*
 * Follows the start of the advert service from the initializer's delayed call, through the
 * service's answer, to the first loads, and checks that each outcome is announced once. Tests
 * build the context, subscribe to the initializer and only then step the clock, because the start
 * runs by itself about a second later. The simulated service counts the start calls it receives,
 * while the log shows which adverts were loaded. Repeated starts, failed starts and a second
 * initializer are all measured against that one service.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/monetization/ads/initializer/MediationInitializer.h"
#include "tests/game/monetization/AdvertFixture.h"

namespace monetizationtest {
namespace {

using AdvertStartUpTest = AdvertTest;

// What the initializer announced, in order.
struct Announcements {
    // Holds one entry per notice, so a repeated announcement shows as a second entry and fails the
    // comparison.
    std::vector<std::string> heard;

    // The handlers keep a pointer to this object, so it must neither move nor go away while the
    // initializer can still raise its events. Call it before the step or call that brings the
    // answer.
    void listen(IAdsInitializer& initializer)
    {
        initializer.OnInitializeSuccessEvent().subscribe([this] { heard.emplace_back("success"); });
        initializer.OnInitializeFailedEvent().subscribe([this] { heard.emplace_back("failure"); });
    }
};

TEST_F(AdvertStartUpTest, TheServiceStartsASecondAfterStartWithItsPrivacyFlagsAndOnlyThenLoadsAdverts)
{
    build();
    Announcements announced;
    announced.listen(initializer());

    // 0.75 s is before the one-second mark and the next step, to 1.25 s, is past it.
    seconds(0.75);
    EXPECT_EQ(sdk().initialiseCalls(), 0) << "the start waits a second of real time";
    seconds(0.5);
    ASSERT_EQ(sdk().initialiseCalls(), 1);
    const engine::SimulatedAdvertMediation::Privacy& privacy = sdk().privacy();
    EXPECT_FALSE(privacy.privacyDialog);
    EXPECT_TRUE(privacy.gdprConsent);
    EXPECT_FALSE(privacy.coppaApplies);
    EXPECT_FALSE(privacy.ccpaOptOut);
    // The service has been called but has not answered yet, so neither the initializer nor the
    // manager may report itself ready.
    EXPECT_FALSE(initializer().Initialized());
    EXPECT_FALSE(manager().Initialized());
    // The leading space makes the text match the load line of whichever kind, such as "adverts:
    // interstitial load".
    EXPECT_FALSE(log_.contains(" load")) << "nothing loads before the service has started";

    // At 1.75 s the service has answered, and that answer sets off exactly one load per kind.
    seconds(0.5);
    EXPECT_TRUE(initializer().Initialized());
    EXPECT_TRUE(manager().Initialized());
    EXPECT_EQ(announced.heard, std::vector<std::string>{"success"});
    EXPECT_TRUE(log_.contains("[ADS] MAS initialized successfully"));
    EXPECT_EQ(lines("adverts: interstitial load"), 1);
    EXPECT_EQ(lines("adverts: rewarded load"), 1);
    EXPECT_EQ(lines("adverts: app-open load"), 1);

    // Loads take time too: they are requested by 1.75 s and have answered by 2.75 s.
    seconds(1.0);
    EXPECT_TRUE(manager().IsIVLoaded());
    EXPECT_TRUE(manager().IsRVLoaded());
    EXPECT_TRUE(manager().IsAOALoaded());
    EXPECT_TRUE(log_.contains("[Mediation] OnInterstitialAdLoadedEvent event received"));
}

TEST_F(AdvertStartUpTest, AFailedStartCountsAsInitialisedAnnouncesTheFailureAndLoadsNothing)
{
    engine::AdvertSimulationSettings failing;
    failing.initialiseSucceeds = false;
    build(failing);
    Announcements announced;
    announced.listen(initializer());

    seconds(3.0);
    // Initialized() means that the service has answered, not that adverts can be used; the failure
    // is known only from the announcement.
    EXPECT_TRUE(initializer().Initialized());
    EXPECT_EQ(announced.heard, std::vector<std::string>{"failure"});
    EXPECT_TRUE(log_.contains("[ADS] MAS initialized successfully"))
        << "the line is written whatever the outcome";
    EXPECT_FALSE(log_.contains(" load"));
    EXPECT_FALSE(manager().IsIVLoaded());
}

// Asking again before the answer used to announce success at once, before
// the service had said anything; now the one real answer is announced, once.
struct SecondStartCase {
    const char* name;
    bool succeeds;
    const char* announced;
};

// Runs the same double start once with a service that succeeds and once with one that fails.
class SecondStartTest : public AdvertTest, public ::testing::WithParamInterface<SecondStartCase> {};

TEST_P(SecondStartTest, ASecondStartBeforeTheAnswerStartsTheServiceOnceAndAnnouncesItsRealOutcomeOnce)
{
    engine::AdvertSimulationSettings settings;
    settings.initialiseSucceeds = GetParam().succeeds;
    build(settings);
    Announcements announced;
    announced.listen(initializer());

    // Both calls come before a frame has passed, ahead of the start that the initializer makes by
    // itself.
    initializer().InitializeAds();
    initializer().InitializeAds();
    EXPECT_TRUE(announced.heard.empty()) << "nothing is known yet";
    seconds(3.0);
    EXPECT_EQ(sdk().initialiseCalls(), 1) << "the start of its own a second later adds no call either";
    // Three starts were asked for in all, two by hand and one automatic, but a single notice with
    // the service's own outcome is expected.
    EXPECT_EQ(announced.heard, std::vector<std::string>{GetParam().announced});
    // A repeated start must not double the loads, and a failed one must not load at all.
    EXPECT_EQ(lines("adverts: interstitial load"), GetParam().succeeds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SecondStartTest,
                         ::testing::Values(SecondStartCase{"Success", true, "success"},
                                           SecondStartCase{"Failure", false, "failure"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertStartUpTest, AnotherInitializerLaterInTheRunReportsTheKnownOutcomeAtOnceWithoutTheService)
{
    engine::AdvertSimulationSettings failing;
    failing.initialiseSucceeds = false;
    build(failing);
    seconds(3.0);
    ASSERT_TRUE(initializer().Initialized());

    // The first initializer already has its answer, so this one has to find the outcome that was
    // kept from it.
    engine::Ref<MediationInitializer> late =
        world().createObject("LateInitializer")->addComponent<MediationInitializer>();
    Announcements announced;
    // Subscribed before the call because the known outcome is announced inside InitializeAds,
    // without a step of the clock.
    announced.listen(*late);
    late->InitializeAds();
    EXPECT_EQ(announced.heard, std::vector<std::string>{"failure"}) << "not a success the service never gave";
    EXPECT_TRUE(late->Initialized());
    // Still the one call made by the first initializer.
    EXPECT_EQ(sdk().initialiseCalls(), 1);
}

TEST_F(AdvertStartUpTest, ASecondSuccessNoticeSubscribesTheServiceHandlersNoSecondTime)
{
    buildAndLoad();
    // Repeats the success notice by hand, as if the service had answered twice.
    initializer().OnInitializeAds(true);
    seconds(1.0);

    bool earnedOnce = false;
    int opened = 0;
    bound<IAdsRVCallbacks>().OnRVOpenedEvent().subscribe([&] { ++opened; });
    // Flips on each notice: one reward leaves it true, while a handler subscribed twice would flip
    // it back to false.
    bound<IAdsRVCallbacks>().OnRVRewardReceivedEvent().subscribe([&](bool) { earnedOnce = !earnedOnce; });
    rewarded().DisplayAd("HINT_UNLOCKITEM_RADAR1", false).forget();
    // Covers the whole advert, from its opening to its reward and close.
    seconds(12.0);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(earnedOnce);
    EXPECT_EQ(lines("[Mediation] OnRewardAdOpenedEvent event received"), 1);
}

} // namespace
} // namespace monetizationtest

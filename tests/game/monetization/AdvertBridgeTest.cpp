/*
 * Runs the advert framework against a simulated service and checks what crosses between them: the
 * pay notice with its completed record, the framework's events and log lines, the silence before
 * the framework has started, and the reloading of interstitials. Each test fills in simulation
 * settings, builds the fixture from them, subscribes where it needs to listen, and moves time on
 * with seconds(), since loads, displays and notices take simulated time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/game/monetization/AdvertFixture.h"

namespace monetizationtest {
namespace {

using AdvertBridgeTest = AdvertTest;

// A paid impression completes the kind's record: the requester's info and
// the value's revenue when the service reports the same placement; only the
// reported placement otherwise, or when no value came.
struct PaidCase {
    const char* name;
    bool paysValue;
    std::optional<std::string> currency;
    // The placement handed to the service's show, which may differ from the cached request; that
    // one is COMPLETE_INTERACTION in each case.
    const char* requested;
    AdCachePlacementInfo expected;
    // The end of the expected log line, after "adValue ".
    const char* logged;
};

// Builds an expected record; the last field is "MAS" in each of them.
AdCachePlacementInfo record(std::string placement, std::optional<std::string> info, double revenue,
                            std::optional<std::string> precision, std::optional<std::string> currency)
{
    return {std::move(placement), std::move(info), revenue, std::move(precision), std::move(currency), "MAS"};
}

class PaidImpressionTest : public AdvertTest, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(PaidImpressionTest, ThePayNoticeCarriesTheRecordCompletedByTheImpression)
{
    const PaidCase& c = GetParam();
    engine::AdvertSimulationSettings settings;
    settings.rewarded.paysValue = c.paysValue;
    settings.rewarded.currency = c.currency;
    settings.rewarded.revenue = 0.015;
    buildAndLoad(settings);
    std::vector<AdCachePlacementInfo> paid;
    bound<IAdsRVCallbacks>().OnRVRewardAdPayReceivedEvent().subscribe(
        [&](const AdCachePlacementInfo& info) { paid.push_back(info); });

    // The record keeps the request; the service shows at another placement
    // when asked to by the displayer (as a placement it reports differently).
    AdCachePlacementInfo request{"COMPLETE_INTERACTION", "Wardrobe",   0.0,
                                 std::nullopt,           std::nullopt, std::nullopt};
    // The request has to be cached before the show, because the impression is matched against it.
    bound<IAdsRVCallbacks>().SetCachePlacementInfo(request);
    sdk().unit(engine::AdvertKind::Rewarded)->show(c.requested);
    seconds(1.0);

    // Exactly one notice is required, and the assertion also guards the access to paid[0].
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], c.expected);
    EXPECT_TRUE(
        log_.contains(std::string("[MAS] OnRewardAdPayRevenueEvent event received, adValue ") + c.logged));
}

// With matching placements the record keeps "Wardrobe" and gains 0.015 and "estimated"; a missing
// currency becomes an empty text there, while the log line simply ends after the number. For
// RECHARGE_WEAPON the 0.015 is still logged, but the record holds revenue 0 and no info. Without a
// value even the matching placement loses "Wardrobe".
INSTANTIATE_TEST_SUITE_P(
    Impressions, PaidImpressionTest,
    ::testing::Values(
        PaidCase{"SamePlacement", true, "USD", "COMPLETE_INTERACTION",
                 record("COMPLETE_INTERACTION", "Wardrobe", 0.015, "estimated", "USD"), "revenue 0.015 USD"},
        PaidCase{"NoCurrencyIsTheEmptyText", true, std::nullopt, "COMPLETE_INTERACTION",
                 record("COMPLETE_INTERACTION", "Wardrobe", 0.015, "estimated", ""), "revenue 0.015"},
        PaidCase{"AnotherPlacement", true, "USD", "RECHARGE_WEAPON",
                 record("RECHARGE_WEAPON", std::nullopt, 0.0, std::nullopt, std::nullopt),
                 "revenue 0.015 USD"},
        PaidCase{"NoValue", false, "USD", "COMPLETE_INTERACTION",
                 record("COMPLETE_INTERACTION", std::nullopt, 0.0, std::nullopt, std::nullopt), "is null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertBridgeTest, EachServiceNoticeBecomesOneFrameworkNoticeWithItsLogLine)
{
    engine::AdvertSimulationSettings settings;
    // One failed app-open load and an interstitial that loads but does not open bring out both
    // failure paths in a single run.
    settings.appOpen.failedLoads = 1;
    settings.appOpen.loadError = {204, "No Fill"};
    settings.interstitial.opens = false;
    settings.interstitial.openError = {-23, "Display failed"};
    build(settings);
    // Both callback objects write to this one list, so the final comparison also checks the order
    // between the two kinds of advert.
    std::vector<std::string> heard;
    IAdsAOACallbacks& aoa = bound<IAdsAOACallbacks>();
    aoa.OnAOALoadFailedEvent().subscribe([&] { heard.emplace_back("AOA load failed"); });
    aoa.OnAOALoadSuccessEvent().subscribe([&] { heard.emplace_back("AOA loaded"); });
    IAdsIVCallbacks& iv = bound<IAdsIVCallbacks>();
    iv.OnIVLoadedEvent().subscribe([&] { heard.emplace_back("IV loaded"); });
    iv.OnIVErrorEvent().subscribe([&](int code) { heard.push_back("IV error " + std::to_string(code)); });
    iv.OnIVOpenedEvent().subscribe([&] { heard.emplace_back("IV opened"); });

    seconds(3.0);
    EXPECT_TRUE(log_.contains("[Mediation] OnAppOpenAdLoadFailedEvent event received with error: No Fill"));
    sdk().unit(engine::AdvertKind::Interstitial)->show("STARTUP");
    seconds(1.0);
    EXPECT_TRUE(log_.contains(
        "[Mediation] OnInterstitialAdOpenFailedEvent event received with error: Display failed"));
    // Of the two codes set above only -23 appears, and neither "AOA loaded" nor "IV opened" may
    // have been heard by this time.
    EXPECT_EQ(heard, (std::vector<std::string>{"IV loaded", "AOA load failed", "IV error -23"}))
        << "an app-open load failure carries no code; an open failure carries the service's";
}

TEST_F(AdvertBridgeTest, BeforeTheFrameworkHasStartedNothingIsPassedOnAndOnlyARewardedAdvertCountsAsReady)
{
    engine::AdvertSimulationSettings quick;
    // The short delays fit everything in before the framework starts: the service is up after 0.25
    // s, the loads finish by about 0.5 s, and the checks run at 0.75 s, ahead of the start at one
    // second.
    quick.initialiseDelay = 0.25;
    quick.interstitial.loadDelay = 0.25;
    quick.rewarded.loadDelay = 0.25;
    build(quick);
    int loaded = 0;
    // Subscribes to the framework's event, not the service's, so the count stays 0 although the
    // service itself reports the interstitial as loaded.
    bound<IAdsIVCallbacks>().OnIVLoadedEvent().subscribe([&] { ++loaded; });
    // Someone else starts the service and loads adverts before the
    // initializer's own start, a second in.
    sdk().initialize();
    seconds(0.25);
    sdk().unit(engine::AdvertKind::Interstitial)->load();
    sdk().unit(engine::AdvertKind::Rewarded)->load();
    seconds(0.5);

    ASSERT_TRUE(sdk().unit(engine::AdvertKind::Interstitial)->isLoaded());
    EXPECT_EQ(loaded, 0) << "the callbacks listen only from the initializer's success";
    EXPECT_FALSE(manager().Initialized());
    EXPECT_FALSE(manager().IsIVLoaded());
    EXPECT_FALSE(manager().IsAOALoaded());
    EXPECT_TRUE(manager().IsRVLoaded()) << "asked without the start-up test";
}

TEST_F(AdvertBridgeTest, AnInterstitialThatClosesOrFailsToOpenAsksForExactlyOneMoreAdvert)
{
    engine::AdvertSimulationSettings settings;
    settings.interstitial.length = 2.0;
    buildAndLoad(settings);
    ASSERT_EQ(lines("adverts: interstitial load"), 1);

    ASSERT_TRUE(interstitials().CanDisplayAd("STARTUP", false));
    // The task is not awaited; the display goes on while seconds() moves time, and 3 s outlasts
    // the advert's 2 s so that it closes within the wait.
    interstitials().DisplayAd("STARTUP", false).forget();
    seconds(3.0);
    EXPECT_TRUE(log_.contains("[Mediation] OnInterstitialAdClosedEvent event received"));
    EXPECT_EQ(lines("adverts: interstitial load"), 2) << "closed: one new load";

    // The setting is changed on the running simulation, so the advert loaded after the first close
    // is the one that fails to open. The log is not reset, hence the count goes on from 2 to 3.
    sdk().settings().interstitial.opens = false;
    seconds(1.0);
    interstitials().DisplayAd("LOSE_LIFE", false).forget();
    seconds(1.0);
    EXPECT_EQ(lines("adverts: interstitial load"), 3) << "failed to open: one new load";
}

} // namespace
} // namespace monetizationtest

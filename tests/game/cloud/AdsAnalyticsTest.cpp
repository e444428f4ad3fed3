/*
 * Drives the advert analytics through the callbacks and displayers of three advert formats and
 * checks what arrives at two ends: the services behind a real AnalyticsManager, and the double of
 * the cloud SDK. The fixture first builds the callbacks and the manager; each test then calls
 * module() to put the listener in place before it raises anything. Attempts, closes and errors
 * reach the FB service as bare event names. Revenue goes to the SDK double and, as a dictionary,
 * to the VLQ service.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/platform/CloudSdk.h"
#include "game/cloud/AnalyticsManager.h"
#include "game/cloud/AnalyticsModuleAds.h"
#include "game/monetization/NoAdsDisplayer.h"
#include "game/monetization/ads/callbacks/AdsAOACallbacksBase.h"
#include "game/monetization/ads/callbacks/AdsIVCallbacksBase.h"
#include "game/monetization/ads/callbacks/AdsRVCallbacksBase.h"
#include "tests/game/cloud/AnalyticsDoubles.h"
#include "tests/support/RuntimeTest.h"

namespace {

using namespace analyticstest;

// A displayer whose last placement the test sets, and whose refusals it raises.
class PlacedDisplayer : public NoAdsDisplayer {
public:
    std::optional<std::string> LastDisplayedPlacement() const override { return last; }
    // Holds no value until a test assigns one, which is the state of a format that has displayed
    // nothing yet.
    std::optional<std::string> last;
};

// The callbacks of each format, raised by the test itself.
struct IVCallbacks : AdsIVCallbacksBase {
    // Does nothing, which leaves the raise calls in the tests to set these events off.
    void InitializeCallbacks() override {}
};
struct RVCallbacks : AdsRVCallbacksBase {
    void InitializeCallbacks() override {}
};
struct AOACallbacks : AdsAOACallbacksBase {
    void InitializeCallbacks() override {}
};

// The advert analytics over the callbacks of the three formats, two
// recording services behind a real manager and the cloud SDK's double.
class AdsAnalyticsTest : public enginetest::RuntimeTest {
protected:
    AdsAnalyticsTest() : RuntimeTest("cloud") {}

    void SetUp() override
    {
        useContext("no-installers.json");
        // The double goes in before start(), so whatever starts with the runtime already finds it.
        runtime().service<engine::CloudSdk>().setAnalytics(sdk_);
        start();
        // One object carries the callbacks of all three formats. No test destroys it, so the raw
        // pointers kept here stay usable throughout a test.
        engine::Object& ads = *world().createObject("Ads");
        iv_ = ads.addComponent<IVCallbacks>().get();
        rv_ = ads.addComponent<RVCallbacks>().get();
        aoa_ = ads.addComponent<AOACallbacks>().get();
        manager_ = world().createObject("Analytics")->addComponent<AnalyticsManager>().get();
        // The manager's exclusions match on service names, so FB and VLQ are what keeps the two
        // recorders apart.
        manager_->analyticsServices = {cloud_, partner_};
    }

    // The module, woken with what the test binds (every format by default).
    AnalyticsModuleAds& module(bool withAppOpen = true)
    {
        engine::Object& holder = *world().createObject("AdsAnalytics");
        // The holder is inactive while it is being filled, so that the module does not wake as
        // soon as it is added. Activating it last lets it wake with its callbacks, displayers and
        // manager in place.
        holder.setActive(false);
        AnalyticsModuleAds& made = *holder.addComponent<AnalyticsModuleAds>();
        // An empty owner combined with a raw pointer makes a shared_ptr that owns nothing: it
        // never deletes the component, which belongs to its object in the world, and does not keep
        // it alive either.
        made.adsIVCallbacks = std::shared_ptr<IAdsIVCallbacks>(std::shared_ptr<void>{}, iv_);
        made.adsRVCallbacks = std::shared_ptr<IAdsRVCallbacks>(std::shared_ptr<void>{}, rv_);
        // Leaving app-open out withholds its callbacks only; its displayer is bound below in
        // either case.
        if (withAppOpen) {
            made.adsAOACallbacks = std::shared_ptr<IAdsAOACallbacks>(std::shared_ptr<void>{}, aoa_);
        }
        made.adsIVDisplayer = ivDisplayer_;
        made.adsRVDisplayer = rvDisplayer_;
        made.adsAOADisplayer = aoaDisplayer_;
        made.analyticsManager = std::shared_ptr<AnalyticsManager>(std::shared_ptr<void>{}, manager_);
        holder.setActive(true);
        return made;
    }

    // Fills the fields that the expected dictionaries and SDK parameters are compared with. Tests
    // vary the revenue and the placement, and the rest stays fixed.
    static AdCachePlacementInfo record(double revenue, std::string placement = "STARTUP")
    {
        AdCachePlacementInfo info;
        info.placementName = std::move(placement);
        info.info = "level 1";
        info.revenue = revenue;
        info.revenuePrecision = "estimated";
        info.currency = "USD";
        info.platform = "MAS";
        return info;
    }

    std::shared_ptr<RecordingCloudAnalytics> sdk_ = std::make_shared<RecordingCloudAnalytics>();
    std::shared_ptr<RecordingService> cloud_ = std::make_shared<RecordingService>("FB", "");
    std::shared_ptr<RecordingService> partner_ = std::make_shared<RecordingService>("VLQ", "");
    // The displayers are shared with the module, so a test can still change the last placement
    // after module() has returned.
    std::shared_ptr<PlacedDisplayer> ivDisplayer_ = std::make_shared<PlacedDisplayer>();
    std::shared_ptr<PlacedDisplayer> rvDisplayer_ = std::make_shared<PlacedDisplayer>();
    std::shared_ptr<PlacedDisplayer> aoaDisplayer_ = std::make_shared<PlacedDisplayer>();
    IVCallbacks* iv_ = nullptr;
    RVCallbacks* rv_ = nullptr;
    AOACallbacks* aoa_ = nullptr;
    AnalyticsManager* manager_ = nullptr;
};

// A reported event gives three names, from the narrowest to the broadest. Six events are raised
// and five are reported, hence fifteen calls; their order is checked too.
TEST_F(AdsAnalyticsTest, AttemptsClosesAndErrorsGoToTheCloudServiceByFormatAndPlacement)
{
    module();
    ivDisplayer_->last = "STARTUP";
    rvDisplayer_->last = "HINT";
    // An attempt is named after the placement it carries, LOSE_LIFE, although the displayer's last
    // one is STARTUP. The reason, TooSoon, does not enter the name.
    ivDisplayer_->OnDisplayAdAttemptEvent().raise("LOSE_LIFE", "TooSoon");
    // Closes and errors carry no placement, so the displayer's last one is used: STARTUP here, and
    // HINT for the error below, whose code -24 is left out of the name.
    iv_->OnIVClosedEvent().raise();
    rv_->OnRVErrorEvent().raise(-24);
    rvDisplayer_->OnDisplayAdAttemptEvent().raise("HINT", "NotCached");
    // With no last placement the narrowest name still keeps its separator and ends as
    // Ad_Displayed_AOA_.
    aoa_->OnAOAClosedEvent().raise(); // before any app-open display
    aoaDisplayer_->OnDisplayAdAttemptEvent().raise("LAUNCH", "NotCached");
    EXPECT_EQ(cloud_->calls, (std::vector<std::string>{
                                 "Ad_Attempted_IV_LOSE_LIFE",
                                 "Ad_Attempted_IV",
                                 "Ad_Attempted",
                                 "Ad_Displayed_IV_STARTUP",
                                 "Ad_Displayed_IV",
                                 "Ad_Displayed",
                                 "Ad_Failed_RV_HINT",
                                 "Ad_Failed_RV",
                                 "Ad_Failed",
                                 "Ad_Attempted_RV_HINT",
                                 "Ad_Attempted_RV",
                                 "Ad_Attempted",
                                 "Ad_Displayed_AOA_",
                                 "Ad_Displayed_AOA",
                                 "Ad_Displayed",
                             }))
        << "app-open refusals are not reported";
    EXPECT_TRUE(partner_->calls.empty());
}

// The full range runs from zero, included, to one, excluded. NaN fails every ordered comparison,
// so it ends up with 1.0 and -0.5 on the partial side.
TEST_F(AdsAnalyticsTest, RevenueBelowOneIsAFullImpressionAndAnythingElsePartial)
{
    module();
    const struct {
        double revenue;
        const char* sdkEvent;
        // Kept as a whole parameter because its type matters: a full impression sends the revenue
        // as a double, a partial one sends the integer 0 in its place.
        engine::CloudAnalyticsParameter value;
        const char* currency;
        const char* partnerEvent;
    } cases[]{
        {0.0, "ad_impression", {"value", 0.0}, "USD", "Ad_Impression with 7"},
        {0.000123456789, "ad_impression", {"value", 0.000123456789}, "USD", "Ad_Impression with 7"},
        {1.0, "ad_impression_partial", {"value", std::int64_t{0}}, "", "Ad_Impression_Partial_Info with 7"},
        {-0.5, "ad_impression_partial", {"value", std::int64_t{0}}, "", "Ad_Impression_Partial_Info with 7"},
        {std::numeric_limits<double>::quiet_NaN(),
         "ad_impression_partial",
         {"value", std::int64_t{0}},
         "",
         "Ad_Impression_Partial_Info with 7"},
    };
    for (const auto& c : cases) {
        // Clearing makes the indexes below start at 0 for each case. The cloud service's calls are
        // not cleared, so the check after the loop covers all five cases.
        sdk_->events.clear();
        partner_->calls.clear();
        iv_->OnIVPayReceivedEvent().raise(record(c.revenue));
        const Parameters expected{
            {"ad_platform", "MAS"}, {"ad_format", "IV"}, c.value, {"currency", c.currency}};
        const std::string sdkEvent = c.sdkEvent;
        ASSERT_EQ(sdk_->events.size(), 3u) << c.revenue;
        EXPECT_EQ(sdk_->events[0], (std::pair{sdkEvent, expected})) << c.revenue;
        // The SDK names widen the other way round from the service's: the broadest comes first,
        // then the format in lower case, then the placement as given.
        EXPECT_EQ(sdk_->events[1].first, sdkEvent + "_iv");
        EXPECT_EQ(sdk_->events[2].first, sdkEvent + "_iv_STARTUP");
        EXPECT_EQ(partner_->calls, (std::vector<std::string>{c.partnerEvent})) << c.revenue;
    }
    EXPECT_TRUE(cloud_->calls.empty()) << "the cloud service hears revenue from its SDK only";
}

TEST_F(AdsAnalyticsTest, ThePartnerHearsTheRevenueToEightDecimalsOrAsTheNumberItself)
{
    module();
    // The base class notes only how many entries a dictionary has, so this one also copies the
    // dictionary to let its contents be compared.
    struct Keeping : RecordingService {
        using RecordingService::RecordingService;
        void LogEvent(const std::string& name, const AnalyticsParameters& dictionary) override
        {
            RecordingService::LogEvent(name, dictionary);
            kept.push_back(dictionary);
        }
        std::vector<AnalyticsParameters> kept;
    };
    const auto keeping = std::make_shared<Keeping>("VLQ", "");
    manager_->analyticsServices = {cloud_, keeping};
    // At eight decimals 0.000123456789 rounds to the text 0.00012346. The 2.5 below is outside the
    // full range and stays a number.
    rv_->OnRVRewardAdPayReceivedEvent().raise(record(0.000123456789, "HINT"));
    aoa_->OnAOAPayReceivedEvent().raise(record(2.5, ""));
    ASSERT_EQ(keeping->kept.size(), 2u);
    EXPECT_EQ(keeping->kept[0], (AnalyticsParameters{{"AdPlatform", "MAS"},
                                                     {"Type", "RV"},
                                                     {"Placement", "HINT"},
                                                     {"Info", "level 1"},
                                                     {"Revenue", "0.00012346"},
                                                     {"RevenuePrecision", "estimated"},
                                                     {"Currency", "USD"}}));
    // Counting from 0 in the dictionary above, entry 4 is the revenue and entry 1 the type.
    EXPECT_EQ(keeping->kept[1][4], (std::pair<std::string, AnalyticsValue>{"Revenue", 2.5}));
    EXPECT_EQ(keeping->kept[1][1].second, AnalyticsValue("AOA"));
    EXPECT_EQ(sdk_->events.size(), 3u + 2u) << "an empty placement sends two SDK events";
    // Events 0 to 2 belong to the rewarded advert, so the app-open ones begin at 3.
    EXPECT_EQ(sdk_->events[3].first, "ad_impression_partial");
    EXPECT_EQ(sdk_->events[4].first, "ad_impression_partial_aoa");
    iv_->OnIVPayReceivedEvent().raise(record(0.0));
    EXPECT_EQ(keeping->kept.back()[4].second, AnalyticsValue("0.00000000")) << "zero with eight decimals";
}

TEST_F(AdsAnalyticsTest, WithoutAFormatsCallbacksThatFormatReportsNothing)
{
    // The app-open events below are still raised, but on callbacks the module was not given.
    module(false);
    aoa_->OnAOAClosedEvent().raise();
    aoa_->OnAOAErrorEvent().raise(3);
    aoa_->OnAOAPayReceivedEvent().raise(record(0.1));
    EXPECT_TRUE(cloud_->calls.empty());
    EXPECT_TRUE(partner_->calls.empty());
    EXPECT_TRUE(sdk_->events.empty());
}

TEST_F(AdsAnalyticsTest, AModuleGoneHearsNoMore)
{
    AnalyticsModuleAds& made = module();
    world().destroy(made.object());
    // The check comes one frame after the destroy, so it does not promise silence within the same
    // frame. The callbacks outlive the module and can still be raised.
    frames(1);
    iv_->OnIVClosedEvent().raise();
    EXPECT_TRUE(cloud_->calls.empty());
}

} // namespace

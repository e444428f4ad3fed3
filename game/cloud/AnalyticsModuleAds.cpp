/*
 * Turns advert callbacks into analytics along two paths. Attempts, closes and errors go through
 * the manager as three events of widening scope, with the partner excluded. Revenue goes straight
 * to the cloud SDK and then, in another shape, through the manager with the cloud service
 * excluded. The subscriptions are made in awake from the injected members, so those must be filled
 * in by then; a format without its callbacks is left out while the others still report.
 */
#include "game/cloud/AnalyticsModuleAds.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/core/Runtime.h"
#include "engine/platform/CloudSdk.h"
#include "game/cloud/AnalyticsEvents.h"
#include "game/cloud/AnalyticsManager.h"
#include "game/cloud/FBCloudAnalytics.h"
#include "game/monetization/IAdsAOADisplayer.h"
#include "game/monetization/IAdsIVDisplayer.h"
#include "game/monetization/IAdsRVDisplayer.h"
#include "game/monetization/ads/callbacks/IAdsAOACallbacks.h"
#include "game/monetization/ads/callbacks/IAdsIVCallbacks.h"
#include "game/monetization/ads/callbacks/IAdsRVCallbacks.h"

namespace {

// These codes become part of event names, as they stand in "Ad_Displayed_IV" and lower-cased in
// "ad_impression_iv", so changing one renames the events.
constexpr const char* kInterstitial = "IV";
constexpr const char* kRewarded = "RV";
constexpr const char* kAppOpen = "AOA";
// The partner's revenue text: eight decimals.
constexpr int kRevenueDecimals = 8;

std::string lowerCased(std::string text)
{
    for (char& c : text) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// A missing text becomes a default-constructed value instead of an empty string, so its parameter
// stays in the list under its key.
AnalyticsValue optionalText(const std::optional<std::string>& text)
{
    return text ? AnalyticsValue(*text) : AnalyticsValue{};
}

// A revenue the cloud SDK takes as the impression's value: a number and
// below one (anything else is reported as partial information).
bool fullRevenue(double revenue)
{
    // 0.0 counts as full, while 1.0 and -0.01 do not. NaN fails both comparisons and so counts as
    // partial.
    return revenue >= 0.0 && revenue < 1.0;
}

} // namespace

void AnalyticsModuleAds::describe(engine::TypeBuilder<AnalyticsModuleAds>& type)
{
    // Everything is optional, so each pointer here may be null and is checked before it is used.
    type.injectOptional(&AnalyticsModuleAds::adsIVCallbacks)
        .injectOptional(&AnalyticsModuleAds::adsIVDisplayer)
        .injectOptional(&AnalyticsModuleAds::adsRVCallbacks)
        .injectOptional(&AnalyticsModuleAds::adsRVDisplayer)
        .injectOptional(&AnalyticsModuleAds::adsAOACallbacks)
        .injectOptional(&AnalyticsModuleAds::adsAOADisplayer)
        .injectOptional(&AnalyticsModuleAds::analyticsManager);
}

void AnalyticsModuleAds::awake()
{
    subscribeInterstitial();
    subscribeRewarded();
    subscribeAppOpen();
}

void AnalyticsModuleAds::subscribeInterstitial()
{
    // Without the callbacks the displayer's attempts are not subscribed to either, so the whole
    // format stays silent.
    if (!adsIVCallbacks) {
        return;
    }
    // The lambdas hold a bare `this`, so each subscription is also given this component's
    // lifetime().
    adsIVCallbacks->OnIVClosedEvent().subscribe([this] { OnIVClosed(); }, lifetime());
    // Only attempts come from the displayer. Without it closes and errors are still reported, but
    // with an empty placement.
    if (adsIVDisplayer) {
        adsIVDisplayer->OnDisplayAdAttemptEvent().subscribe(
            [this](const std::string& placement, const std::string& reason) {
                OnIVShowAttempt(placement, reason);
            },
            lifetime());
    }
    adsIVCallbacks->OnIVErrorEvent().subscribe([this](int code) { OnIVError(code); }, lifetime());
    adsIVCallbacks->OnIVPayReceivedEvent().subscribe(
        [this](const AdCachePlacementInfo& record) { OnIVPayReceived(record); }, lifetime());
}

void AnalyticsModuleAds::subscribeRewarded()
{
    if (!adsRVCallbacks) {
        return;
    }
    adsRVCallbacks->OnRVClosedEvent().subscribe([this] { OnRVClosed(); }, lifetime());
    if (adsRVDisplayer) {
        adsRVDisplayer->OnDisplayAdAttemptEvent().subscribe(
            [this](const std::string& placement, const std::string& reason) {
                OnRVShowAttempt(placement, reason);
            },
            lifetime());
    }
    adsRVCallbacks->OnRVErrorEvent().subscribe([this](int code) { OnRVError(code); }, lifetime());
    adsRVCallbacks->OnRVRewardAdPayReceivedEvent().subscribe(
        [this](const AdCachePlacementInfo& record) { OnRVRewardAdPayReceived(record); }, lifetime());
}

// App-open adverts have no attempt subscription here, so this format yields displayed, failed and
// revenue events only.
void AnalyticsModuleAds::subscribeAppOpen()
{
    if (!adsAOACallbacks) {
        return;
    }
    adsAOACallbacks->OnAOAClosedEvent().subscribe([this] { OnAOAClosed(); }, lifetime());
    adsAOACallbacks->OnAOAErrorEvent().subscribe([this](int code) { OnAOAError(code); }, lifetime());
    adsAOACallbacks->OnAOAPayReceivedEvent().subscribe(
        [this](const AdCachePlacementInfo& record) { OnAOAPayReceived(record); }, lifetime());
}

// ----------------------------------------------------- attempts, closes, errors

void AnalyticsModuleAds::OnIVShowAttempt(const std::string& placement, const std::string& /*reason*/)
{
    // The attempt brings its own placement, so the displayer is not asked for one; the reason is
    // not sent.
    sendByFormat(analytics::kAdAttempted, kInterstitial, placement);
}

void AnalyticsModuleAds::OnRVShowAttempt(const std::string& placement, const std::string& /*reason*/)
{
    sendByFormat(analytics::kAdAttempted, kRewarded, placement);
}

// The displayed event is sent when the advert closes, not when it opens. The callback carries no
// placement, so it is looked up in the displayer.
void AnalyticsModuleAds::OnIVClosed()
{
    sendLastPlacement(analytics::kAdDisplayed, kInterstitial, adsIVDisplayer.get());
}

void AnalyticsModuleAds::OnRVClosed()
{
    sendLastPlacement(analytics::kAdDisplayed, kRewarded, adsRVDisplayer.get());
}

void AnalyticsModuleAds::OnAOAClosed()
{
    sendLastPlacement(analytics::kAdDisplayed, kAppOpen, adsAOADisplayer.get());
}

// The error code is not sent. The failure is filed under the placement the displayer last recorded
// as displayed.
void AnalyticsModuleAds::OnIVError(int /*code*/)
{
    sendLastPlacement(analytics::kAdFailed, kInterstitial, adsIVDisplayer.get());
}

void AnalyticsModuleAds::OnRVError(int /*code*/)
{
    sendLastPlacement(analytics::kAdFailed, kRewarded, adsRVDisplayer.get());
}

void AnalyticsModuleAds::OnAOAError(int /*code*/)
{
    sendLastPlacement(analytics::kAdFailed, kAppOpen, adsAOADisplayer.get());
}

void AnalyticsModuleAds::sendLastPlacement(const std::string& prefix, const std::string& format,
                                           const IAdsDisplayer* displayer) const
{
    // A missing displayer and a displayer with no placement yet end the same way, as an empty
    // placement, which makes the first event name end in an underscore: "Ad_Displayed_IV_".
    const std::optional<std::string> last = displayer ? displayer->LastDisplayedPlacement() : std::nullopt;
    sendByFormat(prefix, format, last.value_or(""));
}

void AnalyticsModuleAds::sendByFormat(const std::string& prefix, const std::string& format,
                                      const std::string& placement) const
{
    if (!analyticsManager) {
        return;
    }
    // This is the list of services to skip: naming the partner here is what keeps these events
    // with the cloud service.
    const AnalyticsManager::Services cloudOnly{analytics::kPartnerService};
    // One occurrence is counted at three levels, narrowest first. "Ad_Attempted", "IV" and "Menu"
    // give "Ad_Attempted_IV_Menu", "Ad_Attempted_IV" and "Ad_Attempted".
    analyticsManager->LogEvent(prefix + "_" + format + "_" + placement, cloudOnly);
    analyticsManager->LogEvent(prefix + "_" + format, cloudOnly);
    analyticsManager->LogEvent(prefix, cloudOnly);
}

// ------------------------------------------------------------------- revenue

void AnalyticsModuleAds::OnIVPayReceived(const AdCachePlacementInfo& record)
{
    sendRevenue(record, kInterstitial);
}

void AnalyticsModuleAds::OnRVRewardAdPayReceived(const AdCachePlacementInfo& record)
{
    sendRevenue(record, kRewarded);
}

void AnalyticsModuleAds::OnAOAPayReceived(const AdCachePlacementInfo& record)
{
    sendRevenue(record, kAppOpen);
}

void AnalyticsModuleAds::sendRevenue(const AdCachePlacementInfo& record, const std::string& format) const
{
    const bool full = fullRevenue(record.revenue);
    // A partial impression gives the SDK an integer zero and no currency, whatever the record
    // holds: 1.5 in "USD" is sent as value 0 with currency "". The partner's parameters below
    // still carry 1.5 and "USD".
    const std::vector<engine::CloudAnalyticsParameter> parameters{
        FBCloudAnalytics::CreateParameter("ad_platform", record.platform.value_or("")),
        FBCloudAnalytics::CreateParameter("ad_format", format),
        full ? FBCloudAnalytics::CreateParameter("value", record.revenue)
             : FBCloudAnalytics::CreateParameter("value", std::int64_t{0}),
        FBCloudAnalytics::CreateParameter("currency", full ? record.currency.value_or("") : std::string{}),
    };
    const std::string sdkEvent = full ? analytics::kSdkAdImpression : analytics::kSdkAdImpressionPartial;
    const std::string byFormat = sdkEvent + "_" + lowerCased(format);
    // The SDK is called directly, not through the manager, so this needs a current runtime that
    // offers the CloudSdk service when a payment arrives.
    engine::ICloudAnalyticsSdk& sdk = engine::Runtime::current()->service<engine::CloudSdk>().analytics();
    sdk.logEvent(sdkEvent, parameters);
    sdk.logEvent(byFormat, parameters);
    // Here an empty placement drops the narrowest event, unlike in sendByFormat. With "Shop" a
    // full rewarded impression adds "ad_impression_rv_Shop"; only the format is lower-cased.
    if (!record.placementName.empty()) {
        sdk.logEvent(byFormat + "_" + record.placementName, parameters);
    }
    // Checked only after the SDK calls, so the cloud side gets its revenue even without a manager.
    if (!analyticsManager) {
        return;
    }
    // Full revenue travels as fixed-point text, 0.0125 as "0.01250000", while partial revenue
    // stays a number, so the type of "Revenue" depends on the event.
    const AnalyticsParameters partner{
        {"AdPlatform", optionalText(record.platform)},
        {"Type", format},
        {"Placement", record.placementName},
        {"Info", optionalText(record.info)},
        {"Revenue", full ? AnalyticsValue(engine::formatFixed(record.revenue, kRevenueDecimals))
                         : AnalyticsValue(record.revenue)},
        {"RevenuePrecision", optionalText(record.revenuePrecision)},
        {"Currency", optionalText(record.currency)},
    };
    // The cloud service is excluded because the SDK calls above have already reported this
    // impression; without that it would receive the same revenue again under another event name.
    analyticsManager->LogEvent(full ? analytics::kAdImpression : analytics::kAdImpressionPartialInfo, partner,
                               {analytics::kCloudService});
}

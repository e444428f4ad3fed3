/*
 * Keeps the advert statistics by listening to two groups of objects. Closed and error notices from
 * the callbacks, subscribed in awake, lead to a new load through the virtual OnLoadIV and
 * OnLoadRV. Display notices from the displayers, subscribed in start, raise the counters and stamp
 * the times. Each collaborator may be absent, and its subscriptions are then skipped.
 */
#include "game/monetization/ads/manager/AdsManagerBase.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"

void AdsManagerBase::describe(engine::TypeBuilder<AdsManagerBase>& type)
{
    type.injectOptional(&AdsManagerBase::interstitialCallbacks)
        .injectOptional(&AdsManagerBase::rewardedCallbacks);
}

void AdsManagerBase::awake()
{
    // Subscriptions are bound to the component's lifetime because the handlers capture this.
    const engine::Lifetime owner = lifetime();
    if (interstitialCallbacks) {
        interstitialCallbacks->OnIVClosedEvent().subscribe([this] { OnLoadIV(); }, owner);
        // An error asks for a new advert just as a close does, at once and whatever the error
        // code.
        interstitialCallbacks->OnIVErrorEvent().subscribe([this](int) { OnLoadIV(); }, owner);
    }
    if (rewardedCallbacks) {
        rewardedCallbacks->OnRVClosedEvent().subscribe([this] { OnLoadRV(); }, owner);
        rewardedCallbacks->OnRVErrorEvent().subscribe([this](int) { OnLoadRV(); }, owner);
    }
}

void AdsManagerBase::start()
{
    ListenToDisplayers();
}

void AdsManagerBase::ListenToDisplayers()
{
    engine::Container& container = engine::Runtime::current()->container();
    // tryResolve leaves the pointer null for an unbound displayer, hence the checks below.
    adsAOADisplayer = container.tryResolve<IAdsAOADisplayer>();
    adsIVDisplayer = container.tryResolve<IAdsIVDisplayer>();
    adsRVDisplayer = container.tryResolve<IAdsRVDisplayer>();
    const engine::Lifetime owner = lifetime();
    if (adsAOADisplayer) {
        adsAOADisplayer->OnDisplayAdEvent().subscribe([this](const std::string& p) { OnDisplayAOA(p); },
                                                      owner);
    }
    if (adsIVDisplayer) {
        adsIVDisplayer->OnDisplayAdEvent().subscribe([this](const std::string& p) { OnDisplayIV(p); }, owner);
    }
    if (adsRVDisplayer) {
        adsRVDisplayer->OnDisplayAdEvent().subscribe([this](const std::string& p) { OnDisplayRV(p); }, owner);
    }
}

int AdsManagerBase::NowInSeconds()
{
    // Halves go to the even second: 12.5 gives 12 and 13.5 gives 14.
    return engine::roundToInt(engine::Runtime::current()->time().time());
}

int AdsManagerBase::ElapsedTimeWithoutDisplayingAds() const
{
    const int now = NowInSeconds();
    return std::max(now - lastTimeIVDisplayedInSeconds, now - lastTimeRVDisplayedInSeconds);
}

bool AdsManagerBase::IsIVAdsRemoved() const
{
    return removeIVAdsOptions.CheckAtLeastOne(true);
}

bool AdsManagerBase::IsRVAdsRemoved() const
{
    return removeRVAdsOptions.CheckAtLeastOne(true);
}

void AdsManagerBase::AddRemoveIVAdsOption(RemoveOption option)
{
    removeIVAdsOptions.AddMethod(std::move(option));
}

void AdsManagerBase::AddRemoveRVAdsOption(RemoveOption option)
{
    removeRVAdsOptions.AddMethod(std::move(option));
}

void AdsManagerBase::OnDisplayIV(const std::string&)
{
    // Counts the request the displayer announces, so an advert that then fails to open is still
    // included.
    ++displayedIVAmount;
    lastTimeIVDisplayedInSeconds = NowInSeconds();
}

void AdsManagerBase::OnDisplayRV(const std::string&)
{
    ++displayedRVAmount;
    lastTimeRVDisplayedInSeconds = NowInSeconds();
}

void AdsManagerBase::OnDisplayAOA(const std::string&)
{
    // No time is stamped here, so app-open adverts have no effect on
    // ElapsedTimeWithoutDisplayingAds.
    ++displayedAOAAmount;
}

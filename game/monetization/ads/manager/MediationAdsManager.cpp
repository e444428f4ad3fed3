/*
 * Answers readiness questions and load requests by looking up the service's unit for the advert
 * kind at each call, so no unit pointer is kept here. The base class calls the load methods when
 * an advert closes or fails.
 */
#include "game/monetization/ads/manager/MediationAdsManager.h"

#include "game/monetization/ads/MediationSdk.h"

namespace {

bool hasLoaded(engine::AdvertKind kind)
{
    // A kind without a unit counts as not loaded, and load() below does nothing for it.
    const engine::AdvertUnit* unit = MediationSdk().unit(kind);
    return unit && unit->isLoaded();
}

void load(engine::AdvertKind kind)
{
    if (engine::AdvertUnit* unit = MediationSdk().unit(kind)) {
        unit->load();
    }
}

} // namespace

void MediationAdsManager::describe(engine::TypeBuilder<MediationAdsManager>& type)
{
    type.base<AdsManagerBase>("AdsManagerBase").injectOptional(&MediationAdsManager::adsInitializer);
}

bool MediationAdsManager::Initialized() const
{
    // Without an initializer this stays false, and so do IsAOALoaded and IsIVLoaded.
    return adsInitializer && adsInitializer->Initialized();
}

bool MediationAdsManager::IsAOALoaded() const
{
    return Initialized() && hasLoaded(engine::AdvertKind::AppOpen);
}

bool MediationAdsManager::IsIVLoaded() const
{
    return Initialized() && hasLoaded(engine::AdvertKind::Interstitial);
}

bool MediationAdsManager::IsRVLoaded() const
{
    return hasLoaded(engine::AdvertKind::Rewarded);
}

void MediationAdsManager::OnLoadIV()
{
    load(engine::AdvertKind::Interstitial);
}

void MediationAdsManager::OnLoadRV()
{
    load(engine::AdvertKind::Rewarded);
}

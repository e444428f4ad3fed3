/*
 * Ties each advert interface to its mediation class, so code that asks the container for an
 * interface need not name the service behind it. The manager receives the initializer and the
 * interstitial and rewarded callbacks by optional injection, but looks up the three displayers
 * itself when it starts. Those links are all optional on the manager's side: without a displayer's
 * binding, for example, it would run on and simply not count that kind of advert.
 */
#include "game/monetization/ads/installers/GameModuleAds.h"

#include "game/monetization/ads/callbacks/MediationAOACallbacks.h"
#include "game/monetization/ads/callbacks/MediationIVCallbacks.h"
#include "game/monetization/ads/callbacks/MediationRVCallbacks.h"
#include "game/monetization/ads/displayer/MediationAOADisplayer.h"
#include "game/monetization/ads/displayer/MediationIVDisplayer.h"
#include "game/monetization/ads/displayer/MediationRVDisplayer.h"
#include "game/monetization/ads/initializer/MediationInitializer.h"
#include "game/monetization/ads/manager/MediationAdsManager.h"

void GameModuleAds::installBindings(engine::Container& container)
{
    container.bind<IAdsManager>().toTemplateComponent<MediationAdsManager>(kAdsManagerTemplate).eager();
    container.bind<IAdsInitializer>()
        .toTemplateComponent<MediationInitializer>(kAdsInitializerTemplate)
        .eager();
    container.bind<IAdsAOACallbacks>()
        .toTemplateComponent<MediationAOACallbacks>(kAdsAOACallbacksTemplate)
        .eager();
    container.bind<IAdsAOADisplayer>()
        .toTemplateComponent<MediationAOADisplayer>(kAdsAOADisplayerTemplate)
        .eager();
    container.bind<IAdsIVCallbacks>()
        .toTemplateComponent<MediationIVCallbacks>(kAdsIVCallbacksTemplate)
        .eager();
    container.bind<IAdsIVDisplayer>()
        .toTemplateComponent<MediationIVDisplayer>(kAdsIVDisplayerTemplate)
        .eager();
    container.bind<IAdsRVCallbacks>()
        .toTemplateComponent<MediationRVCallbacks>(kAdsRVCallbacksTemplate)
        .eager();
    container.bind<IAdsRVDisplayer>()
        .toTemplateComponent<MediationRVDisplayer>(kAdsRVDisplayerTemplate)
        .eager();
}

/*
 * Passes a fetched integer on to the transition manager as its longest wait for the app-open
 * advert.
 */
#include "game/flow/remoteconfig/SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig.h"

#include "game/flow/TransitionManager.h"

void SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig>& type)
{
    type.base<DoOnFetchIntParameterOnCloudRemoteConfig>("DoOnFetchIntParameterOnCloudRemoteConfig");
}

void SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig::DOOnFetchIntParameter(std::int32_t _parameterValue)
{
    // A value that comes before the manager exists is dropped here, not held for later.
    if (TransitionManager::instance) {
        TransitionManager::instance->SetMaxAOADelay(_parameterValue);
    }
}

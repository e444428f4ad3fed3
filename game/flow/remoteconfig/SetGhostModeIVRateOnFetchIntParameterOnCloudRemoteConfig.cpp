/*
 * Writes a fetched integer into the advert manager's interval between ghost-mode interstitials.
 */
#include "game/flow/remoteconfig/SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig.h"

#include "game/monetization/AdsManager.h"

void SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig>& type)
{
    type.base<DoOnFetchIntParameterOnCloudRemoteConfig>("DoOnFetchIntParameterOnCloudRemoteConfig");
}

void SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig::DOOnFetchIntParameter(
    std::int32_t _parameterValue)
{
    // The instance is looked up at each call, not cached, so the value goes to the manager that
    // exists now.
    if (AdsManager::instance) {
        AdsManager::instance->ghostMode_IV_AdRate = _parameterValue;
    }
}

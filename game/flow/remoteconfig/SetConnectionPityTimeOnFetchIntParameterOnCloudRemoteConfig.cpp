/*
 * Writes a fetched integer into the advert manager's grace time for a lost connection.
 */
#include "game/flow/remoteconfig/SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig.h"

#include "game/monetization/AdsManager.h"

void SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig>& type)
{
    type.base<DoOnFetchIntParameterOnCloudRemoteConfig>("DoOnFetchIntParameterOnCloudRemoteConfig");
}

void SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig::DOOnFetchIntParameter(
    std::int32_t _parameterValue)
{
    // Only a manager that exists now gets the value; one created later keeps its own until another
    // call.
    if (AdsManager::instance) {
        AdsManager::instance->connectionPityTime = _parameterValue;
    }
}

/*
 * Writes a fetched integer into the advert manager's delay between the first connection warning
 * and the next check.
 */
#include "game/flow/remoteconfig/SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig.h"

#include "game/monetization/AdsManager.h"

void SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig>&
        type)
{
    type.base<DoOnFetchIntParameterOnCloudRemoteConfig>("DoOnFetchIntParameterOnCloudRemoteConfig");
}

void SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig::DOOnFetchIntParameter(
    std::int32_t _parameterValue)
{
    // The field is assigned directly, with no range check, so zero or a negative number arrives
    // there as fetched.
    if (AdsManager::instance) {
        AdsManager::instance->connectionPostWarningTimeCheck = _parameterValue;
    }
}

/*
 * Passes the integer fetched by a component on the same scene object to the derived class's
 * DOOnFetchIntParameter.
 */
#include "game/cloud/remoteconfig/DoOnFetchIntParameterOnCloudRemoteConfig.h"

void DoOnFetchIntParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<DoOnFetchIntParameterOnCloudRemoteConfig>&)
{
}

void DoOnFetchIntParameterOnCloudRemoteConfig::awake()
{
    // Looked up once, in awake; a fetch component added to the object later is not noticed.
    intRemoteConfigListener = object().getComponent<FetchIntParameterOnCloudRemoteConfigInitialized>();
    if (intRemoteConfigListener) {
        subscription_ = intRemoteConfigListener->OnFetchParameterEvent.subscribe(
            [this](std::int32_t _parameterValue) { DOOnFetchIntParameter(_parameterValue); }, lifetime());
    }
}

void DoOnFetchIntParameterOnCloudRemoteConfig::onDestroy()
{
    // Tested again because without a listener there is no subscription to remove.
    if (intRemoteConfigListener) {
        intRemoteConfigListener->OnFetchParameterEvent.unsubscribe(subscription_);
    }
}

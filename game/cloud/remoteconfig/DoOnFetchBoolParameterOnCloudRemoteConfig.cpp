/*
 * Passes the bool fetched by a component on the same scene object to the derived class's
 * DOOnFetchBoolParameter.
 */
#include "game/cloud/remoteconfig/DoOnFetchBoolParameterOnCloudRemoteConfig.h"

void DoOnFetchBoolParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<DoOnFetchBoolParameterOnCloudRemoteConfig>&)
{
}

void DoOnFetchBoolParameterOnCloudRemoteConfig::awake()
{
    // Looked up once, in awake; a fetch component added to the object later is not picked up.
    boolRemoteConfigListener = object().getComponent<FetchBoolParameterOnCloudRemoteConfigInitialized>();
    if (boolRemoteConfigListener) {
        subscription_ = boolRemoteConfigListener->OnFetchParameterEvent.subscribe(
            [this](bool _parameterValue) { DOOnFetchBoolParameter(_parameterValue); }, lifetime());
    }
}

void DoOnFetchBoolParameterOnCloudRemoteConfig::onDestroy()
{
    // Empty if awake found no listener, in which case nothing was subscribed.
    if (boolRemoteConfigListener) {
        boolRemoteConfigListener->OnFetchParameterEvent.unsubscribe(subscription_);
    }
}

/*
 * Passes the string fetched by a component on the same scene object to the derived class's
 * DOOnFetchStringParameter.
 */
#include "game/cloud/remoteconfig/DoOnFetchStringParameterOnCloudRemoteConfig.h"

void DoOnFetchStringParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<DoOnFetchStringParameterOnCloudRemoteConfig>&)
{
}

void DoOnFetchStringParameterOnCloudRemoteConfig::awake()
{
    // Only this one lookup is made, so the fetch component must already be on the object when
    // awake runs.
    stringRemoteConfigListener = object().getComponent<FetchStringParameterOnCloudRemoteConfigInitialized>();
    if (stringRemoteConfigListener) {
        subscription_ = stringRemoteConfigListener->OnFetchParameterEvent.subscribe(
            [this](const std::string& _parameterValue) { DOOnFetchStringParameter(_parameterValue); },
            lifetime());
    }
}

void DoOnFetchStringParameterOnCloudRemoteConfig::onDestroy()
{
    // Skipped when awake found no listener and so made no subscription.
    if (stringRemoteConfigListener) {
        stringRemoteConfigListener->OnFetchParameterEvent.unsubscribe(subscription_);
    }
}

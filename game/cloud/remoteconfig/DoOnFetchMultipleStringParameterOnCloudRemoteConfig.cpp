/*
 * Passes the two strings fetched by a component on the same scene object to the derived class's
 * DOOnFetchMultipleStringParameter.
 */
#include "game/cloud/remoteconfig/DoOnFetchMultipleStringParameterOnCloudRemoteConfig.h"

void DoOnFetchMultipleStringParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<DoOnFetchMultipleStringParameterOnCloudRemoteConfig>&)
{
}

void DoOnFetchMultipleStringParameterOnCloudRemoteConfig::awake()
{
    // The lookup happens once, in awake, and asks for the two-string component; a single-string
    // one beside it does not match.
    stringRemoteConfigListener =
        object().getComponent<FetchMultipleStringParameterOnCloudRemoteConfigInitialized>();
    if (stringRemoteConfigListener) {
        subscription_ = stringRemoteConfigListener->OnFetchParameterEvents.subscribe(
            [this](const std::string& _parameterValue1, const std::string& _parameterValue2) {
                // Both values arrive in one call, in the order the event gives them.
                DOOnFetchMultipleStringParameter(_parameterValue1, _parameterValue2);
            },
            lifetime());
    }
}

void DoOnFetchMultipleStringParameterOnCloudRemoteConfig::onDestroy()
{
    // Without a listener nothing was subscribed.
    if (stringRemoteConfigListener) {
        stringRemoteConfigListener->OnFetchParameterEvents.unsubscribe(subscription_);
    }
}

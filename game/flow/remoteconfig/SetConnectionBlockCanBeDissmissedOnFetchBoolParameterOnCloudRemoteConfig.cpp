/*
 * Passes a fetched flag on to the transition manager to say whether the internet-block popup can
 * be closed. Whether that popup is on at all is set by a separate setter.
 */
#include "game/flow/remoteconfig/SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig.h"

#include "game/flow/TransitionManager.h"

void SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig>& type)
{
    type.base<DoOnFetchBoolParameterOnCloudRemoteConfig>("DoOnFetchBoolParameterOnCloudRemoteConfig");
}

void SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig::DOOnFetchBoolParameter(
    bool _parameterValue)
{
    // The manager has to exist by now, as the flag is not stored here.
    if (TransitionManager::instance) {
        TransitionManager::instance->SetInternetBlockPopupCanBeDissmissed(_parameterValue);
    }
}

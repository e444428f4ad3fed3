/*
 * Passes a fetched flag on to the transition manager, which owns the on/off state of the
 * internet-block popup.
 */
#include "game/flow/remoteconfig/SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig.h"

#include "game/flow/TransitionManager.h"

void SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig>& type)
{
    type.base<DoOnFetchBoolParameterOnCloudRemoteConfig>("DoOnFetchBoolParameterOnCloudRemoteConfig");
}

void SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig::DOOnFetchBoolParameter(
    bool _parameterValue)
{
    // Without a manager the flag is lost: this method neither waits for one nor tries again.
    if (TransitionManager::instance) {
        TransitionManager::instance->SetInternetBlockPopupActive(_parameterValue);
    }
}

/*
 * Passes a fetched flag on to the transition manager to switch the interstitial before cutscenes
 * on or off.
 */
#include "game/flow/remoteconfig/SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig.h"

#include "game/flow/TransitionManager.h"

void SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig::describe(
    engine::TypeBuilder<SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig>& type)
{
    type.base<DoOnFetchBoolParameterOnCloudRemoteConfig>("DoOnFetchBoolParameterOnCloudRemoteConfig");
}

void SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig::DOOnFetchBoolParameter(bool _parameterValue)
{
    // With no manager the flag is discarded, and nothing is logged about it.
    if (TransitionManager::instance) {
        TransitionManager::instance->SetCutsceneIVEnabled(_parameterValue);
    }
}

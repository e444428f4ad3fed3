/*
 * Puts the remote-configuration setters into the component registry, one call each, so that they
 * can be found by name. Between them they write to three targets: the remove-ads popup, the
 * transition manager and the advert manager. A new setter needs its include and a call of its own
 * here.
 */
#include "game/flow/remoteconfig/RegisterRemoteSetterTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/flow/remoteconfig/GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig.h"
#include "game/flow/remoteconfig/SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig.h"

void RegisterRemoteSetterTypes(engine::ComponentRegistry& components)
{
    // The string is the lookup key and is not derived from the class: renaming the class alone
    // leaves scene files valid, while changing the string breaks those that use the old name.
    engine::registerComponent<GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig>(
        components, "GetIAPRemoveAdsPopUpPlacementsOnFetchStringParameterOnCloudRemoteConfig");
    engine::registerComponent<SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig>(
        components, "SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig");
    engine::registerComponent<SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig>(
        components, "SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig");
    // The spelling "Dissmissed" is part of the key, so the string has to keep it for as long as
    // scene files hold it.
    engine::registerComponent<SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig>(
        components, "SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig");
    // The doubled "Connection" belongs to this key in the same way.
    engine::registerComponent<
        SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig>(
        components, "SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig");
    engine::registerComponent<SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig>(
        components, "SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig");
    engine::registerComponent<SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig>(
        components, "SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig");
    engine::registerComponent<SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig>(
        components, "SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig");
}

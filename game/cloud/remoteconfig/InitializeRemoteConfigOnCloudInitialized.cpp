/*
 * Starts the injected initializer from the cloud start-up hook and drops the task's result, so
 * success shows only through the initializer's own event; without an initializer nothing happens.
 */
#include "game/cloud/remoteconfig/InitializeRemoteConfigOnCloudInitialized.h"

void InitializeRemoteConfigOnCloudInitialized::describe(
    engine::TypeBuilder<InitializeRemoteConfigOnCloudInitialized>& type)
{
    type.base<OnCloudInitialized>("OnCloudInitialized")
        .inject(&InitializeRemoteConfigOnCloudInitialized::remoteConfigInitializer);
}

void InitializeRemoteConfigOnCloudInitialized::CloudInitialized()
{
    if (remoteConfigInitializer) {
        remoteConfigInitializer->Initialize().forget();
    }
}

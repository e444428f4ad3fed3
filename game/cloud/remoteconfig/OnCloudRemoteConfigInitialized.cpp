/*
 * Ties the derived class's hook to the initializer's event from awake to onDestroy. The callback
 * captures a bare this, so the subscription must end with the component; lifetime() and the stored
 * handle both serve that.
 */
#include "game/cloud/remoteconfig/OnCloudRemoteConfigInitialized.h"

void OnCloudRemoteConfigInitialized::describe(engine::TypeBuilder<OnCloudRemoteConfigInitialized>& type)
{
    type.inject(&OnCloudRemoteConfigInitialized::cloudRemoteConfig);
}

void OnCloudRemoteConfigInitialized::awake()
{
    if (cloudRemoteConfig) {
        subscription_ = cloudRemoteConfig->OnFetchAndActivateSuccessfulEvent().subscribe(
            [this] { DOOnCloudRemoteConfigInitialized(); }, lifetime());
    }
}

void OnCloudRemoteConfigInitialized::onDestroy()
{
    if (cloudRemoteConfig) {
        cloudRemoteConfig->OnFetchAndActivateSuccessfulEvent().unsubscribe(subscription_);
    }
}

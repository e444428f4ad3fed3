/*
 * Connects a derived class's CloudInitialized to the start-up's success event, from awake until
 * onDestroy.
 */
#include "game/cloud/OnCloudInitialized.h"

void OnCloudInitialized::describe(engine::TypeBuilder<OnCloudInitialized>& type)
{
    type.inject(&OnCloudInitialized::cloudInitializer);
}

void OnCloudInitialized::awake()
{
    if (cloudInitializer) {
        // The lambda captures this, so the subscription is tied to lifetime() as well as being
        // removed in onDestroy.
        subscription_ = cloudInitializer->OnInitializeCloudSuccessEvent().subscribe(
            [this] { CloudInitialized(); }, lifetime());
    }
}

void OnCloudInitialized::onDestroy()
{
    if (cloudInitializer) {
        cloudInitializer->OnInitializeCloudSuccessEvent().unsubscribe(subscription_);
    }
}

/*
 * Turns crash collection on when the cloud start-up announces success. The component subscribes in
 * awake and unsubscribes in onDestroy, and touches the crash SDK only from the event's handler.
 */
#include "game/cloud/FBCrashService.h"

#include "engine/core/Runtime.h"
#include "engine/platform/CloudSdk.h"

void FBCrashService::describe(engine::TypeBuilder<FBCrashService>& type)
{
    // The injection is optional, so awake and onDestroy both test cloudService; without it
    // collection is never switched on here.
    type.injectOptional(&FBCrashService::cloudService);
}

void FBCrashService::awake()
{
    if (cloudService) {
        subscription_ = cloudService->OnInitializeCloudSuccessEvent().subscribe(
            [this] { OnCloudInitialized(); }, lifetime());
    }
}

void FBCrashService::onDestroy()
{
    if (cloudService) {
        cloudService->OnInitializeCloudSuccessEvent().unsubscribe(subscription_);
    }
}

void FBCrashService::OnCloudInitialized()
{
    engine::ICloudCrashSdk& crash = engine::Runtime::current()->service<engine::CloudSdk>().crash();
    crash.setCollectionEnabled(true);
    crash.setUncaughtExceptionsFatal(true);
}

/*
 * Waits for the initializer's success notice to call InitializeCallbacks; with no initializer
 * injected, it never subscribes.
 */
#include "game/monetization/ads/callbacks/AdsCallbacksBase.h"

void AdsCallbacksBase::describe(engine::TypeBuilder<AdsCallbacksBase>& type)
{
    type.injectOptional(&AdsCallbacksBase::adsInitializer);
}

void AdsCallbacksBase::awake()
{
    if (adsInitializer) {
        adsInitializer->OnInitializeSuccessEvent().subscribe([this] { InitializeCallbacks(); }, lifetime());
    }
}

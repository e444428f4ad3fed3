/*
 * Looks the advert service up on each call and keeps nothing between calls.
 */
#include "game/monetization/ads/MediationSdk.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"

engine::AdvertMediation& MediationSdk()
{
    return engine::Runtime::current()->service<engine::PlatformServices>().adverts();
}

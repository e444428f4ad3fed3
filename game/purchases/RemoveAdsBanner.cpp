/*
 * Switches the banner's object off at start only if removeAdsSetting is set and the adverts
 * manager reports the adverts as removed.
 */
#include "game/purchases/RemoveAdsBanner.h"

#include "engine/core/Object.h"
#include "game/monetization/IAdsManager.h"
#include "game/shared/GamePorts.h"

void RemoveAdsBanner::describe(engine::TypeBuilder<RemoveAdsBanner>& type)
{
    type.injectOptional(&RemoveAdsBanner::adsManager);
}

void RemoveAdsBanner::start()
{
    if (GamePorts::current().removeAdsSetting.get() && adsManager && adsManager->IsIVAdsRemoved()) {
        object().setActive(false);
    }
}

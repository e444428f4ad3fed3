#include "game/monetization/RegisterMonetizationTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/RemoveAdsBanner.h"
#include "game/monetization/RemoveAdsPopup.h"

void RegisterMonetizationTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<AdsManager>(components, "AdsManager");
    engine::registerComponent<RemoveAdsBanner>(components, "RemoveAdsBanner");
    engine::registerComponent<RemoveAdsPopup>(components, "RemoveAdsPopup");
}

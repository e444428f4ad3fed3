/*
 * Merges a reported impression into the stored advert record, or restarts the record when the two
 * do not belong together.
 */
#include "game/monetization/AdCachePlacementInfo.h"

void AdCachePlacementInfo::CompletePaidImpression(const std::optional<engine::AdvertValue>& value,
                                                  const std::string& reportedPlacement)
{
    if (value && reportedPlacement == placementName) {
        revenue = value->revenue;
        currency = value->currency.value_or("");
        revenuePrecision = value->revenuePrecision;
    } else {
        *this = AdCachePlacementInfo{};
        placementName = reportedPlacement;
    }
    // Set last, because the reset above clears it.
    platform = kPlatform;
}

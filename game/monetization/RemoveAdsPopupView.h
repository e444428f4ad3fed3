#pragma once

#include "engine/tasks/Task.h"

// The remove-ads offer as the player sees it, told by RemoveAdsPopup of each
// placement it is asked about and shown for those it accepts. The purchase
// flow is not built yet, so this base shows nothing and closes at once, as if
// the player closed it; tests bind one that records.
class RemoveAdsPopupView {
public:
    virtual ~RemoveAdsPopupView() = default;

    // The game asked whether the offer may show at that placement.
    virtual void OnPlacementAsked(int /*placementID*/) {}
    // Ends when the player closes the offer or buys.
    virtual engine::Task<void> Show(int /*placementID*/) { co_return; }
};

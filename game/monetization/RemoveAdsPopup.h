#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"

// The remove-ads offer. Until the purchase flow exists it accepts a
// placement only when `acceptsPlacements` is authored on, and a shown offer
// ends at once, as if the player closed it.
class RemoveAdsPopup : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RemoveAdsPopup>& type);
    static engine::StaticInstance<RemoveAdsPopup> instance;

    static constexpr int onStartGameRemoveAdsPlacement_ID = 0;
    static constexpr int onBackToMenuRemoveAdsPlacement_ID = 1;
    static constexpr int OnDieRemoveAdsPlacement_ID = 2;
    static int RemoveAdsPopupOnDie_AdFrequency;

    void awake() override;
    void onDestroy() override;

    // Whether the offer may be shown now for that placement.
    bool ShowPlacement(int id);
    // Shows the offer; ends when the player closes it or buys.
    engine::Task<void> ShowAndWaitToContinue(int placementID);

    bool acceptsPlacements = false;
    // What it was asked, in order ("ShowPlacement 2", "ShowAndWaitToContinue 2").
    std::vector<std::string> calls;
};

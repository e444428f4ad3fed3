#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/Task.h"
#include "game/monetization/RemoveAdsPopupView.h"

// The remove-ads offer. Until the purchase flow exists it accepts a
// placement only when `acceptsPlacements` is authored on. Its view
// (injected; one that shows nothing and closes at once when none is bound) is
// told of each placement asked about and shows the offer.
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

    // The placements remote configuration enables, in the order it sent
    // them; none until it has.
    void OnGetPlacementIds(const std::vector<int>& _ids) { enabledPlacementIds = _ids; }

    bool acceptsPlacements = false;
    std::optional<std::vector<int>> enabledPlacementIds;
    std::shared_ptr<RemoveAdsPopupView> view;
};

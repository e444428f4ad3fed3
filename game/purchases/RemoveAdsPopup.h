#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"
#include "game/purchases/RemoveAdsPopupPlacement.h"

namespace engine {
class Button;
class Object;
class Text;
} // namespace engine
class AnalyticsManager;
class IIAPService;

// The remove-ads offer: shown at authored placements that share a minimum
// interval of game time, with the product's price from the store. While it
// is open the game is paused and the caller waits until the player closes
// it; its purchase button buys the product and is swapped for the purchased
// icon once the store confirms.
class RemoveAdsPopup : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RemoveAdsPopup>& type);
    static engine::StaticInstance<RemoveAdsPopup> instance;

    static constexpr int onStartGameRemoveAdsPlacement_ID = 0;
    static constexpr int onBackToMenuRemoveAdsPlacement_ID = 1;
    static constexpr int removeAdsPlacement_ID = 2;
    static constexpr int OnDieRemoveAdsPlacement_ID = 3;
    static constexpr int onClickBannerRemoveAdsPlacement_ID = 4;
    // Interstitials shown after catches before the catch placement is tried.
    static constexpr int RemoveAdsPopupOnDie_AdFrequency = 2;

    void awake() override;
    void onDestroy() override;

    // Whether the offer may show now for that placement; books it if so.
    bool ShowPlacement(int _ID);
    // Opens the offer; ends when the player closes it. A call while it is
    // open waits for that same close.
    engine::Task<void> ShowAndWaitToContinue(int _placementID);
    // The same for a caller that goes on at once (the banner's button).
    void ShowWithoutWaiting(int _placementID);
    // Switches on the placements whose ids are listed, and off the others.
    void OnGetPlacementIds(const std::vector<int>& _ids);
    void ClickPurchase();
    void Hide();

    // The remove-ads product id of the running purchase manager, if any.
    std::optional<std::string> removeAdsSku() const;
    int LastPopupPlacementID() const { return lastPopupPlacementID; }
    const engine::Ref<engine::Object>& PopUp() const { return popup; }

    std::vector<RemoveAdsPopupPlacement> placementList;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Object> popup;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Object> purchasedIcon;
    engine::Ref<engine::Button> closeButton;
    std::shared_ptr<AnalyticsManager> analyticsManager;
    std::shared_ptr<IIAPService> iAPService;
    int popupFrequencyMinSeconds = 120;

private:
    engine::Routine UpdatePrice();
    engine::Routine Purchase();
    void Continue();
    void ShowPurchased(bool bought);

    double lastPopupPlacementTime = 0.0;
    int lastPopupPlacementID = 0;
    // The continue signal while the offer is open.
    std::optional<engine::CompletionSource<void>> continueSignal_;
    engine::ListenerId closeListener_;
    engine::ListenerId purchaseListener_;
};

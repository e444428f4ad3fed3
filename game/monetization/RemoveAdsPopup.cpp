/*
 * Claims the shared instance on awake and releases it on destruction, and passes each placement on
 * to the view.
 */
#include "game/monetization/RemoveAdsPopup.h"

engine::StaticInstance<RemoveAdsPopup> RemoveAdsPopup::instance;
int RemoveAdsPopup::RemoveAdsPopupOnDie_AdFrequency = 3;

void RemoveAdsPopup::describe(engine::TypeBuilder<RemoveAdsPopup>& type)
{
    type.field("acceptsPlacements", &RemoveAdsPopup::acceptsPlacements).injectOptional(&RemoveAdsPopup::view);
}

void RemoveAdsPopup::awake()
{
    if (!view) {
        view = std::make_shared<RemoveAdsPopupView>();
    }
    instance.claim(*this);
}

void RemoveAdsPopup::onDestroy()
{
    instance.release(*this);
}

bool RemoveAdsPopup::ShowPlacement(int id)
{
    // The view is told even when the placement is then declined.
    view->OnPlacementAsked(id);
    return acceptsPlacements;
}

engine::Task<void> RemoveAdsPopup::ShowAndWaitToContinue(int placementID)
{
    // Held here: the view outlives a popup destroyed while the offer is open.
    const std::shared_ptr<RemoveAdsPopupView> offer = view;
    co_await offer->Show(placementID);
}

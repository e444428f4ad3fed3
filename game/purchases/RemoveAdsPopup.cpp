/*
 * Runs the remove-ads offer around continueSignal_, which is filled when the offer opens and
 * emptied by Continue. ShowPlacement only decides and books; ShowAndWaitToContinue opens the
 * window, starts the price routine, attaches the button listeners and hands out the task. Continue
 * detaches the listeners, hides the window and completes that task. Buying runs beside this in its
 * own routine, which updates the button and leaves the offer open.
 */
#include "game/purchases/RemoveAdsPopup.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cloud/AnalyticsEvents.h"
#include "game/cloud/AnalyticsManager.h"
#include "game/purchases/IIAPService.h"
#include "game/purchases/PurchaseManager.h"
#include "game/purchases/PurchaseOutcomeWait.h"
#include "game/shared/GamePorts.h"

engine::StaticInstance<RemoveAdsPopup> RemoveAdsPopup::instance;

namespace {

constexpr double kPricePollSeconds = 0.1;
constexpr const char* kNoPrice = "-";

void setActive(const engine::Ref<engine::Object>& object, bool active)
{
    if (object) {
        object->setActive(active);
    }
}

double gameTime()
{
    return engine::Runtime::current()->time().time();
}

} // namespace

void RemoveAdsPopup::describe(engine::TypeBuilder<RemoveAdsPopup>& type)
{
    // The bound name ShowAndWaitToContinue leads to ShowWithoutWaiting, so an authored binding
    // gets the version that returns no task.
    type.field("placementList", &RemoveAdsPopup::placementList)
        .field("priceText", &RemoveAdsPopup::priceText)
        .field("popup", &RemoveAdsPopup::popup)
        .field("purchaseButton", &RemoveAdsPopup::purchaseButton)
        .field("purchasedIcon", &RemoveAdsPopup::purchasedIcon)
        .field("closeButton", &RemoveAdsPopup::closeButton)
        .field("popupFrequencyMinSeconds", &RemoveAdsPopup::popupFrequencyMinSeconds)
        .injectOptional(&RemoveAdsPopup::analyticsManager)
        .injectOptional(&RemoveAdsPopup::iAPService)
        .method("ShowAndWaitToContinue", &RemoveAdsPopup::ShowWithoutWaiting)
        .method("ClickPurchase", &RemoveAdsPopup::ClickPurchase)
        .method("Hide", &RemoveAdsPopup::Hide);
}

void RemoveAdsPopup::awake()
{
    instance.claim(*this);
    if (priceText) {
        priceText->setText(kNoPrice);
    }
    if (closeButton) {
        closeButton->object().setActive(true);
    }
}

void RemoveAdsPopup::onDestroy()
{
    // A caller still waiting is let go rather than held for ever.
    if (continueSignal_) {
        Continue();
    }
    instance.release(*this);
}

bool RemoveAdsPopup::ShowPlacement(int _ID)
{
    const double now = gameTime();
    // Zero means that nothing has been booked yet. With an interval of 120, an offer booked at 100
    // s blocks a request at 200 s (100 < 120) but not one at 220 s.
    if (lastPopupPlacementTime > 0.0 && now - lastPopupPlacementTime < popupFrequencyMinSeconds) {
        return false;
    }
    const auto placement = std::ranges::find(placementList, _ID, &RemoveAdsPopupPlacement::ID);
    // An unknown, disabled or used-up placement is refused before the time is stored, so a refusal
    // does not restart the interval shared by the others.
    if (placement == placementList.end() || !placement->enabled || placement->displayed) {
        return false;
    }
    if (!placement->canRepeat) {
        placement->displayed = true;
    }
    lastPopupPlacementTime = now;
    return true;
}

engine::Task<void> RemoveAdsPopup::ShowAndWaitToContinue(int _placementID)
{
    // A second call gets the task of the open offer, and its own placement id is ignored.
    if (continueSignal_) {
        return continueSignal_->task();
    }
    lastPopupPlacementID = _placementID;
    continueSignal_.emplace();
    startRoutine(UpdatePrice());
    setActive(popup, true);
    if (analyticsManager) {
        analyticsManager->LogEvent(analytics::kShowRemoveAdsPopup + std::to_string(_placementID),
                                   {analytics::kPartnerService});
    }
    if (GamePausePort* pause = GamePorts::current().gamePause.get()) {
        pause->OnPaused(false);
    }
    if (closeButton) {
        // Listeners are added at each opening and their ids kept for Continue to remove; left in
        // place, they would pile up and one click would run the handler several times.
        closeListener_ = closeButton->onClick.addListener([this] { Continue(); }, lifetime());
    }
    if (purchaseButton) {
        purchaseListener_ = purchaseButton->onClick.addListener([this] { ClickPurchase(); }, lifetime());
    }
    return continueSignal_->task();
}

void RemoveAdsPopup::ShowWithoutWaiting(int _placementID)
{
    ShowAndWaitToContinue(_placementID).forget();
}

void RemoveAdsPopup::OnGetPlacementIds(const std::vector<int>& _ids)
{
    for (RemoveAdsPopupPlacement& placement : placementList) {
        // Each placement is overwritten, so an empty list switches all of them off. The displayed
        // mark is untouched, so enabling a used placement again does not let it show again.
        placement.enabled = std::ranges::find(_ids, placement.ID) != _ids.end();
    }
}

void RemoveAdsPopup::ClickPurchase()
{
    startRoutine(Purchase());
}

void RemoveAdsPopup::Hide()
{
    setActive(popup, false);
    if (GamePausePort* pause = GamePorts::current().gamePause.get()) {
        pause->OnExitPause();
    }
}

std::optional<std::string> RemoveAdsPopup::removeAdsSku() const
{
    // A missing manager and an empty product name both become nullopt, which gives callers a
    // single case to test.
    if (!PurchaseManager::instance || PurchaseManager::instance->RemoveAdsIAPName().empty()) {
        return std::nullopt;
    }
    return PurchaseManager::instance->RemoveAdsIAPName();
}

engine::Routine RemoveAdsPopup::UpdatePrice()
{
    if (!iAPService) {
        co_return;
    }
    // Real time: the offer pauses the game while it waits for its price.
    while (!iAPService->IsInitialized()) {
        co_await engine::wait::realtime(kPricePollSeconds);
    }
    const std::optional<std::string> sku = removeAdsSku();
    if (priceText) {
        // The dash stands both for no product and for a product without a localized price.
        priceText->setText(sku ? iAPService->GetLocalizedPrice(*sku).value_or(kNoPrice) : kNoPrice);
    }
}

engine::Routine RemoveAdsPopup::Purchase()
{
    const std::optional<std::string> sku = removeAdsSku();
    if (!iAPService || !sku) {
        engine::Log::error("the remove-ads offer has no purchase service or remove-ads product to buy",
                           object().name());
        co_return;
    }
    if (purchaseButton) {
        // The button stays disabled until the outcome arrives, which keeps a second click from
        // starting another purchase meanwhile.
        purchaseButton->setInteractable(false);
    }
    // The wait listens before BuyProductID runs, so an outcome raised inside that call is caught.
    // As a local of the routine it also lives across the co_await below.
    const PurchaseOutcomeWait wait(iAPService);
    iAPService->BuyProductID(*sku, false);
    const engine::Task<bool> outcome = wait.outcome();
    co_await engine::wait::task(outcome);
    ShowPurchased(outcome.result());
}

void RemoveAdsPopup::Continue()
{
    // Requires an open offer, since the signal is read without a test. It is copied out and reset
    // first, so a caller resumed by trySetResult can open a new offer with a fresh signal.
    // Completing it last means the window is hidden and the pause ended before the caller goes on.
    engine::CompletionSource<void> closing = *continueSignal_;
    continueSignal_.reset();
    if (closeButton) {
        closeButton->onClick.removeListener(closeListener_);
    }
    if (purchaseButton) {
        purchaseButton->onClick.removeListener(purchaseListener_);
    }
    Hide();
    closing.trySetResult();
}

void RemoveAdsPopup::ShowPurchased(bool bought)
{
    if (purchaseButton) {
        // A purchase that did not succeed leaves the button visible and enables it again, so the
        // player can retry.
        purchaseButton->object().setActive(!bought);
        purchaseButton->setInteractable(!bought);
    }
    if (bought) {
        setActive(purchasedIcon, true);
    }
}

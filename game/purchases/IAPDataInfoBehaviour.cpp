/*
 * Links one product to the purchase service's events and decides when Purchase runs. Purchase
 * events and receipts meet in OnServiceProcessPurchase, which matches the product id and asks
 * CheckIfAlreadyUnlocked; subclasses supply that check and the grant itself.
 */
#include "game/purchases/IAPDataInfoBehaviour.h"

#include "engine/base/Log.h"
#include "game/purchases/IAPDataInfoAsset.h"
#include "game/purchases/IIAPService.h"

void IAPDataInfoBehaviour::describe(engine::TypeBuilder<IAPDataInfoBehaviour>& type)
{
    type.method("DoPreRegistered", &IAPDataInfoBehaviour::DoPreRegistered);
}

void IAPDataInfoBehaviour::onDestroy()
{
    Unsubscribe();
}

// The true selects the free path of BuyProductID, which raises OnProcessPurchase and so comes back
// to OnServiceProcessPurchase here.
void IAPDataInfoBehaviour::DoPreRegistered()
{
    if (IAPService && dataInfoAsset) {
        IAPService->BuyProductID(dataInfoAsset->id, true);
    }
}

void IAPDataInfoBehaviour::OnPurchaseHasReceipt(const engine::StoreProduct& product)
{
    if (product.type != engine::StoreProductType::NonConsumable) {
        return;
    }
    engine::Log::info("On Purchase Has Receipt " + product.productId, object().name());
    OnServiceProcessPurchase(product);
}

// A product reported twice, say by receipt and then by purchase, is granted only once if
// CheckIfAlreadyUnlocked is true by the second report.
void IAPDataInfoBehaviour::OnServiceProcessPurchase(const engine::StoreProduct& product)
{
    if (dataInfoAsset && dataInfoAsset->Is(product.storeSpecificId) && !CheckIfAlreadyUnlocked()) {
        Purchase();
    }
}

void IAPDataInfoBehaviour::SetDataInfoAsset(std::shared_ptr<IAPDataInfoAsset> _dataInfoAsset)
{
    dataInfoAsset = std::move(_dataInfoAsset);
}

void IAPDataInfoBehaviour::SetIAPService(std::shared_ptr<IIAPService> _IAPService)
{
    // Drops the subscriptions to the previous service before the pointer changes, since
    // Unsubscribe reaches the events through it.
    Unsubscribe();
    IAPService = std::move(_IAPService);
    if (!IAPService) {
        return;
    }
    processPurchase_ = IAPService->OnProcessPurchase().subscribe(
        [this](const engine::StoreProduct& product) { OnServiceProcessPurchase(product); }, lifetime());
    hasReceipt_ = IAPService->OnPurchaseHasReceipt().subscribe(
        [this](const engine::StoreProduct& product) { OnPurchaseHasReceipt(product); }, lifetime());
    OnServiceGiven();
}

void IAPDataInfoBehaviour::Unsubscribe()
{
    if (IAPService) {
        IAPService->OnProcessPurchase().unsubscribe(processPurchase_);
        IAPService->OnPurchaseHasReceipt().unsubscribe(hasReceipt_);
    }
}

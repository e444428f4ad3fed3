#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/StoreProduct.h"

class IAPDataInfoAsset;
class IIAPService;

// Grants one product: listens to the purchase service from the moment it is
// given one (so a store answering in the next frame loses no receipt) and
// runs Purchase() when its product is bought or found with a receipt
// (receipts grant non-consumables only), unless it is already unlocked.
class IAPDataInfoBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<IAPDataInfoBehaviour>& type);

    void onDestroy() override;

    virtual bool CheckIfAlreadyUnlocked() const = 0;
    virtual void Purchase() {}

    // Grants the product without the store (authored bindings only).
    void DoPreRegistered();
    void OnPurchaseHasReceipt(const engine::StoreProduct& product);
    void OnServiceProcessPurchase(const engine::StoreProduct& product);
    void SetDataInfoAsset(std::shared_ptr<IAPDataInfoAsset> _dataInfoAsset);
    void SetIAPService(std::shared_ptr<IIAPService> _IAPService);

    std::shared_ptr<IAPDataInfoAsset> dataInfoAsset;
    std::shared_ptr<IIAPService> IAPService;

protected:
    // Runs once the behaviour has its service, after its own subscriptions.
    virtual void OnServiceGiven() {}

private:
    void Unsubscribe();

    engine::Subscription processPurchase_;
    engine::Subscription hasReceipt_;
};

/*
 * Declares the purchase service component, which puts the IIAPService events and calls on top of
 * the platform store. Callers subscribe through the event accessors and then call
 * InitializePurchasing; two flags track whether a start-up is running and whether the store is
 * ready. The private handlers turn the store's signals into those events.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/PurchaseStore.h"
#include "game/purchases/IIAPService.h"

class IConnectivityChecker;

// The purchase service over the device's store (PlatformServices::store()).
// No failure leaves it stuck: a failed start-up (online services, missing
// catalogue, either form of store failure) raises OnInitializationFailed and
// lets a later InitializePurchasing start over.
class IAPService : public engine::Component, public IIAPService {
public:
    static void describe(engine::TypeBuilder<IAPService>& type);

    void awake() override;

    // Turns true in OnInitialized and is not reset after that.
    bool IsInitialized() const override { return storeReady_; }
    engine::Event<>& OnInitializationSuccess() override { return onInitializationSuccess_; }
    engine::Event<>& OnInitializationFailed() override { return onInitializationFailed_; }
    engine::Event<>& OnStartRestorePurchases() override { return onStartRestorePurchases_; }
    engine::Event<>& OnRestorePurchases() override { return onRestorePurchases_; }
    engine::Event<const engine::StoreProduct&>& OnStartPurchase() override { return onStartPurchase_; }
    // Carries the requested id of a purchase refused before it reached the store.
    engine::Event<const std::string&>& OnStartPurchaseFailed() override { return onStartPurchaseFailed_; }
    engine::Event<const engine::StoreProduct&>& OnProcessPurchase() override { return onProcessPurchase_; }
    engine::Event<const std::string&, engine::StorePurchaseFailure>& OnFailedPurchase() override
    {
        return onFailedPurchase_;
    }
    engine::Event<const std::string&, engine::StorePurchaseFailure>& OnCancelledPurchase() override
    {
        return onCancelledPurchase_;
    }
    engine::Event<const engine::StoreProduct&>& OnPurchaseHasReceipt() override
    {
        return onPurchaseHasReceipt_;
    }

    std::optional<std::string> GetLocalizedPrice(const std::string& sku) const override;
    // False before the store is ready and for an unknown sku.
    bool GetAvailableForPurchase(const std::string& sku) const override;
    void RestorePurchases() override;
    // The task can finish before the store has answered, so rely on the success or failure event
    // for the outcome.
    engine::Task<void> InitializePurchasing(std::shared_ptr<IIAPContainerData> containerData) override;
    void BuyProductID(const std::string& id, bool free) override;
    void ForceProductHasReceipt(const IIAPDataInfo& product) override;
    // The service's own object, so behaviours made from product templates are placed under it.
    engine::Object& GetIAPBehaviourHolder() override { return object(); }

    bool initializing() const { return initializing_; }

    // Optional; when null, BuyProductID skips the connection check.
    std::shared_ptr<IConnectivityChecker> connectivityChecker;

private:
    engine::PurchaseStore& store() const;
    // Gives the error text, or nullopt on success.
    engine::Task<std::optional<std::string>> StartServices();
    void StartStore();
    void FailInitialization();
    void OnInitialized();
    void OnInitializeFailed(engine::StoreInitialisationFailure reason,
                            const std::optional<std::string>& message);
    void ProcessPurchase(const engine::StoreProduct& product);
    void OnPurchaseFailed(const engine::StoreProduct& product, const engine::StorePurchaseError& error);

    bool storeReady_ = false;
    // Raised by InitializePurchasing and lowered by OnInitialized and FailInitialization; a call
    // that finds it raised returns.
    bool initializing_ = false;
    // Null until the online services have started; StartStore and OnInitialized check for that.
    std::shared_ptr<IIAPContainerData> iapsData_;
    engine::Event<> onInitializationSuccess_;
    engine::Event<> onInitializationFailed_;
    engine::Event<> onStartRestorePurchases_;
    engine::Event<> onRestorePurchases_;
    engine::Event<const engine::StoreProduct&> onStartPurchase_;
    engine::Event<const std::string&> onStartPurchaseFailed_;
    engine::Event<const engine::StoreProduct&> onProcessPurchase_;
    engine::Event<const std::string&, engine::StorePurchaseFailure> onFailedPurchase_;
    // Raised instead of onFailedPurchase_ when the reason is UserCancelled.
    engine::Event<const std::string&, engine::StorePurchaseFailure> onCancelledPurchase_;
    engine::Event<const engine::StoreProduct&> onPurchaseHasReceipt_;
};

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/platform/StoreProduct.h"
#include "engine/tasks/Task.h"

namespace engine {
class Object;
}
class IIAPContainerData;
class IIAPDataInfo;

// The game's one gateway to the device's store: starts it with the game's
// catalogue, prices, buys and restores products and reports every outcome
// through its events, raised on the main thread in subscription order.
class IIAPService {
public:
    virtual ~IIAPService() = default;

    virtual bool IsInitialized() const = 0;
    virtual engine::Event<>& OnInitializationSuccess() = 0;
    virtual engine::Event<>& OnInitializationFailed() = 0;
    virtual engine::Event<>& OnStartRestorePurchases() = 0;
    // Raised when a restore ends.
    virtual engine::Event<>& OnRestorePurchases() = 0;
    virtual engine::Event<const engine::StoreProduct&>& OnStartPurchase() = 0;
    // The id given to BuyProductID.
    virtual engine::Event<const std::string&>& OnStartPurchaseFailed() = 0;
    virtual engine::Event<const engine::StoreProduct&>& OnProcessPurchase() = 0;
    // The store-specific id and the reason.
    virtual engine::Event<const std::string&, engine::StorePurchaseFailure>& OnFailedPurchase() = 0;
    virtual engine::Event<const std::string&, engine::StorePurchaseFailure>& OnCancelledPurchase() = 0;
    virtual engine::Event<const engine::StoreProduct&>& OnPurchaseHasReceipt() = 0;

    virtual std::optional<std::string> GetLocalizedPrice(const std::string& sku) const = 0;
    virtual bool GetAvailableForPurchase(const std::string& sku) const = 0;
    virtual void RestorePurchases() = 0;
    virtual engine::Task<void> InitializePurchasing(std::shared_ptr<IIAPContainerData> containerData) = 0;
    // With `free` the product is granted without the store: only authored
    // bindings ask for that.
    virtual void BuyProductID(const std::string& id, bool free) = 0;
    virtual void ForceProductHasReceipt(const IIAPDataInfo& product) = 0;
    // Where the products' behaviours live.
    virtual engine::Object& GetIAPBehaviourHolder() = 0;
};

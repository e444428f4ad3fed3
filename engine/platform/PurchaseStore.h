#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/platform/StoreProduct.h"

namespace engine {

// The device's store and the online services it needs. Every answer comes
// later, on the main thread, never inside the call.
class PurchaseStore {
public:
    virtual ~PurchaseStore() = default;

    // Starts the online services for that environment; `done` gets no error
    // or the reason they failed.
    virtual void initializeServices(const std::string& environment,
                                    std::function<void(std::optional<std::string> error)> done) = 0;
    // Starts the store with the catalogue: ready(), or initialisationFailed().
    virtual void initialize(const std::vector<StoreProductDefinition>& catalogue) = 0;
    // The products, in the store's order; empty until ready.
    virtual const std::vector<StoreProduct>& products() const = 0;
    // Asks the player to buy the product: purchaseCompleted() or purchaseFailed().
    virtual void purchase(const std::string& productId) = 0;
    // Apple's stores only: asks for the transactions bought before; `done`
    // gets whether that worked.
    virtual void restoreTransactions(std::function<void(bool succeeded)> done) = 0;
    // Whether the device's store restores on request (Apple's) rather than by
    // itself at start-up.
    virtual bool restoresOnRequest() const = 0;

    Event<>& ready() { return ready_; }
    // The reason and, in the detailed form, a message.
    Event<StoreInitialisationFailure, std::optional<std::string>>& initialisationFailed()
    {
        return initialisationFailed_;
    }
    Event<const StoreProduct&>& purchaseCompleted() { return purchaseCompleted_; }
    Event<const StoreProduct&, const StorePurchaseError&>& purchaseFailed() { return purchaseFailed_; }

    // A product by product id or by store-specific id; none when unknown.
    const StoreProduct* withId(const std::string& productId) const;
    const StoreProduct* withStoreSpecificId(const std::string& storeSpecificId) const;

private:
    Event<> ready_;
    Event<StoreInitialisationFailure, std::optional<std::string>> initialisationFailed_;
    Event<const StoreProduct&> purchaseCompleted_;
    Event<const StoreProduct&, const StorePurchaseError&> purchaseFailed_;
};

} // namespace engine

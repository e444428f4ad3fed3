/*
 * Runs purchasing over the device's store and reports the results as events. awake subscribes to
 * the store; InitializePurchasing starts the online services, keeps the catalogue and starts the
 * store, whose ready signal leads to OnInitialized. That call raises receipts, fills in prices and
 * then announces success. Paid purchases go out through BuyProductID and come back through
 * ProcessPurchase or OnPurchaseFailed. Until storeReady_ is set, price lookups give nothing and
 * purchases are refused.
 */
#include "game/purchases/IAPService.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/tasks/CompletionSource.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"
#include "game/purchases/IIAPContainerData.h"

void IAPService::describe(engine::TypeBuilder<IAPService>& type)
{
    type.injectOptional(&IAPService::connectivityChecker)
        .method("RestorePurchases", &IAPService::RestorePurchases);
}

// These subscriptions have to exist before the store is started, or its ready or failure signal
// would find no handler. They are tied to lifetime() because the lambdas hold a plain this.
void IAPService::awake()
{
    engine::PurchaseStore& device = store();
    device.ready().subscribe([this] { OnInitialized(); }, lifetime());
    device.initialisationFailed().subscribe(
        [this](engine::StoreInitialisationFailure reason, const std::optional<std::string>& message) {
            OnInitializeFailed(reason, message);
        },
        lifetime());
    device.purchaseCompleted().subscribe(
        [this](const engine::StoreProduct& product) { ProcessPurchase(product); }, lifetime());
    device.purchaseFailed().subscribe(
        [this](const engine::StoreProduct& product, const engine::StorePurchaseError& error) {
            OnPurchaseFailed(product, error);
        },
        lifetime());
}

engine::PurchaseStore& IAPService::store() const
{
    return engine::Runtime::current()->service<engine::PlatformServices>().store();
}

engine::Task<void> IAPService::InitializePurchasing(std::shared_ptr<IIAPContainerData> containerData)
{
    engine::Log::info("InitializePurchasing!");
    // A second call during a start-up returns without raising an event, and its containerData is
    // not used.
    if (initializing_) {
        co_return;
    }
    // Set before the first wait, so that a call arriving while the services start sees it.
    initializing_ = true;
    const std::optional<std::string> servicesError = co_await StartServices();
    if (servicesError) {
        engine::Log::info("IAP: the online services failed to initialise: " + *servicesError);
        FailInitialization();
        co_return;
    }
    // Kept before StartStore, which builds the store configuration from it; OnInitialized later
    // fills in its prices.
    iapsData_ = std::move(containerData);
    if (storeReady_) {
        co_return;
    }
    try {
        StartStore();
    } catch (const std::exception& error) {
        engine::Log::error(std::string("IAP: the store could not be started: ") + error.what(),
                           object().name());
        FailInitialization();
    }
}

// Turns the callback of initializeServices into an awaitable result: an empty optional means
// success, a text is the error. An exception thrown by the call is returned in the same form, so
// the caller has one failure path.
engine::Task<std::optional<std::string>> IAPService::StartServices()
{
    engine::CompletionSource<std::optional<std::string>> started;
    try {
        store().initializeServices("production", [started](std::optional<std::string> error) mutable {
            started.trySetResult(std::move(error));
        });
    } catch (const std::exception& error) {
        co_return std::string(error.what());
    }
    co_return co_await started.task();
}

// The store's outcome arrives through OnInitialized or OnInitializeFailed, not as a return value.
void IAPService::StartStore()
{
    if (!iapsData_) {
        engine::Log::error("ERROR: IAP data not provided", object().name());
        FailInitialization();
        return;
    }
    std::vector<engine::StoreProductDefinition> configuration;
    for (const std::shared_ptr<IIAPDataInfo>& product : iapsData_->IAPs()) {
        if (product) {
            product->AddToBuilder(configuration);
        }
    }
    engine::Log::info("IAP: Initialize!");
    store().initialize(configuration);
}

// Clears the flag before raising the event, so a listener can call InitializePurchasing again from
// its handler.
void IAPService::FailInitialization()
{
    initializing_ = false;
    onInitializationFailed_.raise();
}

void IAPService::OnInitialized()
{
    engine::Log::info("OnInitialized: PASS");
    initializing_ = false;
    // Set before the events below, because GetLocalizedPrice and listeners that call BuyProductID
    // depend on IsInitialized().
    storeReady_ = true;
    for (const engine::StoreProduct& product : store().products()) {
        engine::Log::info("Product " + product.storeSpecificId +
                          " , has receipt = " + (product.hasReceipt ? "True" : "False"));
        if (product.hasReceipt) {
            onPurchaseHasReceipt_.raise(product);
        }
    }
    // A product the store does not know gets nullopt, which IAPDataInfoAsset shows as a dash.
    if (iapsData_) {
        for (const std::shared_ptr<IIAPDataInfo>& definition : iapsData_->IAPs()) {
            if (definition && !definition->ID().empty()) {
                definition->SetPrice(GetLocalizedPrice(definition->ID()));
            }
        }
    }
    // Raised last, so listeners find the receipts already raised and the prices filled in.
    onInitializationSuccess_.raise();
}

void IAPService::OnInitializeFailed(engine::StoreInitialisationFailure reason,
                                    const std::optional<std::string>& message)
{
    if (!message) {
        engine::Log::info("OnInitializeFailed InitializationFailureReason:" + engine::enumName(reason));
    }
    FailInitialization();
}

// The free path raises the purchase event itself. The paid path checks the connection and the
// product's availability, then hands over to the store, whose answer comes back through its own
// events. A refused paid purchase raises OnStartPurchaseFailed with the requested id.
void IAPService::BuyProductID(const std::string& id, bool free)
{
    if (!IsInitialized()) {
        onStartPurchaseFailed_.raise(id);
        return;
    }
    if (free) {
        if (onProcessPurchase_.subscriberCount() > 0) {
            // Looked up by store-specific id, the value IAPDataInfoBehaviour compares with its
            // product's id.
            if (const engine::StoreProduct* product = store().withStoreSpecificId(id)) {
                onProcessPurchase_.raise(*product);
            }
        }
        return;
    }
    if (connectivityChecker && !connectivityChecker->IsConnectionAvailableInstant()) {
        onStartPurchaseFailed_.raise(id);
        return;
    }
    const engine::StoreProduct* product = store().withId(id);
    if (!product || !product->availableToPurchase) {
        onStartPurchaseFailed_.raise(id);
        return;
    }
    // A copy, because the pointer belongs to the store and listeners of the event run before the
    // purchase call.
    const engine::StoreProduct buying = *product;
    onStartPurchase_.raise(buying);
    store().purchase(buying.productId);
}

void IAPService::ProcessPurchase(const engine::StoreProduct& product)
{
    onProcessPurchase_.raise(product);
    engine::Log::info("ProcessPurchase: PASS. Product: '" + product.storeSpecificId + "'");
}

void IAPService::OnPurchaseFailed(const engine::StoreProduct& product,
                                  const engine::StorePurchaseError& error)
{
    // Cancelling has its own event, so listeners can tell the player's choice from an error.
    if (error.reason == engine::StorePurchaseFailure::UserCancelled) {
        onCancelledPurchase_.raise(product.storeSpecificId, error.reason);
        return;
    }
    engine::Log::info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                      "', PurchaseFailureReason: " + error.message.value_or(engine::enumName(error.reason)));
    onFailedPurchase_.raise(product.storeSpecificId, error.reason);
}

// If the store is not ready or does not restore on request, only the finishing event is raised, so
// a listener waiting for the end still gets it.
void IAPService::RestorePurchases()
{
    if (IsInitialized() && store().restoresOnRequest()) {
        onStartRestorePurchases_.raise();
        // The store may answer after this component is gone, hence the check of the captured
        // lifetime before this is touched. The result flag is ignored: OnRestorePurchases means
        // finished, not succeeded.
        store().restoreTransactions([this, alive = lifetime()](bool) {
            if (!alive.ended()) {
                onRestorePurchases_.raise();
            }
        });
        return;
    }
    onRestorePurchases_.raise();
}

// Sends the product down the receipt path without consulting its hasReceipt flag.
void IAPService::ForceProductHasReceipt(const IIAPDataInfo& product)
{
    if (!IsInitialized()) {
        return;
    }
    const engine::StoreProduct* found = store().withId(product.ID());
    if (!found) {
        return;
    }
    engine::Log::info("OnPurchaseReceipt " + found->storeSpecificId);
    onPurchaseHasReceipt_.raise(*found);
}

// nullopt covers both a store that is not ready and an unknown sku.
std::optional<std::string> IAPService::GetLocalizedPrice(const std::string& sku) const
{
    if (!IsInitialized()) {
        return std::nullopt;
    }
    const engine::StoreProduct* product = store().withId(sku);
    return product ? std::optional<std::string>(product->localizedPrice) : std::nullopt;
}

bool IAPService::GetAvailableForPurchase(const std::string& sku) const
{
    const engine::StoreProduct* product = IsInitialized() ? store().withId(sku) : nullptr;
    return product && product->availableToPurchase;
}

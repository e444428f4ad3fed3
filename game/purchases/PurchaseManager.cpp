/*
 * Ties the purchase service to cloud start-up, connection changes and the message windows. Cloud
 * success starts a delayed routine that ends in InitPurchaseService, which fills the catalogue,
 * listens for purchase failures and only then starts the service. A failed start is remembered in
 * initializationFailed, which OnConnectionStatusChanged reads when deciding whether to try again.
 * Subscriptions go through subscribeTo, and the undo it returns is kept in unsubscribers_ for
 * onDestroy to run.
 */
#include "game/purchases/PurchaseManager.h"

#include "engine/base/Log.h"
#include "game/cloud/ICloudInitializer.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"
#include "game/foundation/utils/modules/IBrimwoldFactory.h"
#include "game/purchases/IAPMessagesWindowController.h"
#include "game/purchases/IIAPService.h"

engine::StaticInstance<PurchaseManager> PurchaseManager::instance;

namespace {

// Subscribes and gives the unsubscribe, which holds the event's owner.
template <class Owner, class... Args, class Handler>
std::function<void()> subscribeTo(const std::shared_ptr<Owner>& eventOwner, engine::Event<Args...>& event,
                                  Handler handler, engine::Lifetime owner)
{
    const engine::Subscription token = event.subscribe(std::move(handler), std::move(owner));
    // The event is captured by reference, so the shared owner is copied in with it and stays alive
    // for as long as this function is kept.
    return [eventOwner, &event, token] { event.unsubscribe(token); };
}

} // namespace

void PurchaseManager::describe(engine::TypeBuilder<PurchaseManager>& type)
{
    // The injected members are optional and may stay null, which is why the methods below test
    // them before use.
    type.field("dataAsset", &PurchaseManager::dataAsset)
        .field("prerregisterAsset", &PurchaseManager::prerregisterAsset)
        .field("removeAdsIAPData", &PurchaseManager::removeAdsIAPData)
        .field("failedPurchaseLocalizationKey", &PurchaseManager::failedPurchaseLocalizationKey)
        .field("processingPurchaseLocalizationKey", &PurchaseManager::processingPurchaseLocalizationKey)
        .field("initializationDelay", &PurchaseManager::initializationDelay)
        .injectOptional(&PurchaseManager::iapService)
        .injectOptional(&PurchaseManager::factory)
        .injectOptional(&PurchaseManager::connectivityChecker)
        .injectOptional(&PurchaseManager::cloudInitializer)
        .method("RestorePurchases", &PurchaseManager::RestorePurchases)
        .method("UnlockPreregister", &PurchaseManager::UnlockPreregister);
}

void PurchaseManager::awake()
{
    instance.claim(*this);
    if (cloudInitializer) {
        // Each cloud success starts another routine; serviceStarted_ makes a later one end without
        // effect.
        unsubscribers_.push_back(subscribeTo(
            cloudInitializer, cloudInitializer->OnInitializeCloudSuccessEvent(),
            [this] { startRoutine(InitializeIAPService()); }, lifetime()));
    } else {
        engine::Log::warning("no cloud start-up: purchases will not start", object().name());
    }
}

void PurchaseManager::start()
{
    if (connectivityChecker) {
        unsubscribers_.push_back(subscribeTo(
            connectivityChecker, connectivityChecker->OnConnectionStatusChanged(),
            [this](bool status) { OnConnectionStatusChanged(status); }, lifetime()));
    }
    if (iapService) {
        // The handler only records the failure. The next attempt waits for a connection change.
        unsubscribers_.push_back(subscribeTo(
            iapService, iapService->OnInitializationFailed(), [this] { initializationFailed = true; },
            lifetime()));
        unsubscribers_.push_back(subscribeTo(
            iapService, iapService->OnStartRestorePurchases(), [this] { OnStartRestorePurchases(); },
            lifetime()));
        unsubscribers_.push_back(subscribeTo(
            iapService, iapService->OnRestorePurchases(), [this] { OnEndRestorePurchases(); }, lifetime()));
    }
}

void PurchaseManager::onDestroy()
{
    EndPurchaseService();
    instance.release(*this);
}

const std::string& PurchaseManager::RemoveAdsIAPName() const
{
    // The method returns a reference, so the fallback needs static storage. An empty name means
    // that no remove-ads product is set.
    static const std::string none;
    return removeAdsIAPData ? removeAdsIAPData->id : none;
}

engine::Routine PurchaseManager::InitializeIAPService()
{
    // Real time: the game may be paused by a popup meanwhile.
    co_await engine::wait::realtime(initializationDelay / 1000.0);
    InitPurchaseService();
}

void PurchaseManager::InitPurchaseService()
{
    // The body runs at most once per manager, so the failure handlers below are never subscribed
    // twice. A retry calls InitializePurchasing directly and does not pass through here.
    if (!iapService || serviceStarted_) {
        return;
    }
    serviceStarted_ = true;
    if (dataAsset) {
        // The products have to be listed before InitializePurchasing receives the catalogue.
        dataAsset->Initialize(factory, iapService);
    }
    // Failed, cancelled and unstartable purchases all lead to the same window, so the id and
    // reason are dropped. Subscribing before the service starts means that an outcome raised
    // during start-up is shown too.
    unsubscribers_.push_back(subscribeTo(
        iapService, iapService->OnFailedPurchase(),
        [this](const std::string&, engine::StorePurchaseFailure) { ShowFailedPurchasePopup(); }, lifetime()));
    unsubscribers_.push_back(subscribeTo(
        iapService, iapService->OnCancelledPurchase(),
        [this](const std::string&, engine::StorePurchaseFailure) { ShowFailedPurchasePopup(); }, lifetime()));
    unsubscribers_.push_back(subscribeTo(
        iapService, iapService->OnStartPurchaseFailed(),
        [this](const std::string&) { ShowFailedPurchasePopup(); }, lifetime()));
    // The task is not awaited, because the result of the start is taken from the service's events.
    iapService->InitializePurchasing(dataAsset).forget();
}

void PurchaseManager::EndPurchaseService()
{
    for (const std::function<void()>& unsubscribe : unsubscribers_) {
        unsubscribe();
    }
    // Clearing the list leaves a repeated call with nothing to unsubscribe.
    unsubscribers_.clear();
}

void PurchaseManager::OnConnectionStatusChanged(bool status)
{
    // A connection that comes up before any failure does nothing here, so the first start stays
    // with the cloud routine. An initialized service is not started again.
    if (status && iapService && !iapService->IsInitialized() && initializationFailed && dataAsset) {
        iapService->InitializePurchasing(dataAsset).forget();
    }
}

void PurchaseManager::RestorePurchases()
{
    if (iapService) {
        iapService->RestorePurchases();
    }
}

void PurchaseManager::UnlockPreregister()
{
    if (iapService && prerregisterAsset) {
        iapService->BuyProductID(prerregisterAsset->id, true);
    }
}

void PurchaseManager::ShowFailedPurchasePopup()
{
    // The window controller is looked up at each call because it may not exist at that moment. A
    // lost failure message is logged, while the restoring window below is skipped silently.
    if (IAPMessagesWindowController::instance) {
        IAPMessagesWindowController::instance->ShowFailedWindow();
    } else {
        engine::Log::warning("no purchase message windows to show the failed purchase", object().name());
    }
}

void PurchaseManager::OnStartRestorePurchases()
{
    if (IAPMessagesWindowController::instance) {
        IAPMessagesWindowController::instance->ShowRestoringWindow();
    }
}

void PurchaseManager::OnEndRestorePurchases()
{
    if (IAPMessagesWindowController::instance) {
        IAPMessagesWindowController::instance->CloseRestoringWindow();
    }
}

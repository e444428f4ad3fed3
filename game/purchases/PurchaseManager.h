#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/purchases/IAPContainerDataAsset.h"
#include "game/purchases/IAPDataInfoAsset.h"

class IBrimwoldFactory;
class ICloudInitializer;
class IConnectivityChecker;
class IIAPService;

// Starts the purchase service `initializationDelay` ms of real time after
// the cloud reports success, starts it again when the connection comes back
// after a failed start, and shows the failed and restoring windows. Every
// subscription it makes ends with it.
class PurchaseManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PurchaseManager>& type);
    static engine::StaticInstance<PurchaseManager> instance;

    void awake() override;
    void start() override;
    void onDestroy() override;

    const std::string& RemoveAdsIAPName() const;
    const std::string& FailedPurchaseLocalizationKey() const { return failedPurchaseLocalizationKey; }
    void RestorePurchases();
    // Grants the pre-registration product without the store (authored bindings only).
    void UnlockPreregister();
    void OnConnectionStatusChanged(bool status);
    bool InitializationFailed() const { return initializationFailed; }

    std::shared_ptr<IAPContainerDataAsset> dataAsset;
    std::shared_ptr<IAPDataInfoAsset> prerregisterAsset;
    std::shared_ptr<IAPDataInfoAsset> removeAdsIAPData;
    std::shared_ptr<IIAPService> iapService;
    std::shared_ptr<IBrimwoldFactory> factory;
    std::shared_ptr<IConnectivityChecker> connectivityChecker;
    std::shared_ptr<ICloudInitializer> cloudInitializer;
    std::string failedPurchaseLocalizationKey = "purchase_fail_message";
    std::string processingPurchaseLocalizationKey = "purchase_processing_message";
    int initializationDelay = 2000;

private:
    engine::Routine InitializeIAPService();
    void InitPurchaseService();
    void EndPurchaseService();
    void ShowFailedPurchasePopup();
    void OnStartRestorePurchases();
    void OnEndRestorePurchases();

    bool initializationFailed = false;
    bool serviceStarted_ = false;
    // What this manager subscribed to the service, dropped when it goes.
    std::vector<std::function<void()>> unsubscribers_;
};

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/AdvertMediation.h"
#include "engine/platform/IApplicationInfo.h"
#include "engine/platform/IDeviceIdentity.h"
#include "engine/platform/IInstalledApps.h"
#include "engine/platform/INetworkReachability.h"
#include "engine/platform/IScreen.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/PurchaseStore.h"
#include "engine/platform/StoreReview.h"
#include "engine/platform/StoreSimulationSettings.h"

namespace engine {

class FakePlatform;
class Runtime;
class SimulatedAdvertMediation;
class SimulatedStore;
class SimulatedStoreReview;
class StoreReceipts;
struct AdvertSimulationSettings;

// The operating system's services for this run
// (runtime.service<PlatformServices>()): desktop back ends by default, each
// replaceable, or all at once by a scriptable fake for tests.
class PlatformServices {
public:
    explicit PlatformServices(Runtime& runtime);

    IApplicationInfo& application() const { return *application_; }
    IDeviceIdentity& device() const { return *device_; }
    INetworkReachability& network() const { return *network_; }
    IScreen& screen() const { return *screen_; }
    // The ad-mediation service: the simulated one, with the settings of the
    // user data folder, made on first use.
    AdvertMediation& adverts();
    // The device's store: the simulated one, with the settings and receipts
    // of the user data folder, made on first use.
    PurchaseStore& store();
    // The store's in-app review: the simulated one, with the review settings
    // of the user data folder's store.json, made on first use.
    StoreReview& storeReview();
    // Hands the address to the opener when OpenableAddress accepts it and
    // tells whether it did; a refused address is an error naming it and why.
    // Headless the opener only logs the address; the window sets the
    // system's (setUrlOpener).
    bool openUrl(const std::string& address) const;
    // Whether an installed app handles the link: always no off Android, and
    // no when the system cannot be asked (the reason is a warning).
    bool appHandlesLink(const std::string& link) const;

    // Shared handles, for callers that keep a service (a checker on a worker).
    std::shared_ptr<IApplicationInfo> applicationHandle() const { return application_; }
    std::shared_ptr<IDeviceIdentity> deviceHandle() const { return device_; }
    std::shared_ptr<INetworkReachability> networkHandle() const { return network_; }
    std::shared_ptr<IScreen> screenHandle() const { return screen_; }

    void setApplication(std::shared_ptr<IApplicationInfo> application);
    void setDevice(std::shared_ptr<IDeviceIdentity> device);
    void setNetwork(std::shared_ptr<INetworkReachability> network);
    void setScreen(std::shared_ptr<IScreen> screen);
    void setUrlOpener(std::shared_ptr<IUrlOpener> opener);
    void setInstalledApps(std::shared_ptr<IInstalledApps> apps);
    // Puts one fake behind all six services and gives it for scripting.
    FakePlatform& useFake();
    // A simulated mediation service with these settings in place of the
    // current one, given for scripting.
    SimulatedAdvertMediation& useSimulatedAdverts(const AdvertSimulationSettings& settings);
    // A simulated store with these settings and receipts in place of the
    // current one, given for scripting.
    SimulatedStore& useSimulatedStore(const StoreSimulationSettings& settings, StoreReceipts receipts);
    // A simulated review service with these settings in place of the
    // current one, given for scripting.
    SimulatedStoreReview& useSimulatedStoreReview(const StoreReviewSimulationSettings& settings);
    // With a window the player confirms each purchase on screen.
    void setPurchasesConfirmedOnScreen(bool confirmed);

private:
    // store.json of the user data folder, read once for the store and its review.
    const StoreSimulationSettings& storeSettings();

    Runtime& runtime_;
    std::shared_ptr<IApplicationInfo> application_;
    std::shared_ptr<IDeviceIdentity> device_;
    std::shared_ptr<INetworkReachability> network_;
    std::shared_ptr<IScreen> screen_;
    std::shared_ptr<AdvertMediation> adverts_;
    std::shared_ptr<SimulatedStore> store_;
    std::optional<StoreSimulationSettings> storeSettings_;
    std::shared_ptr<StoreReview> review_;
    bool purchasesConfirmedOnScreen_ = false;
    std::shared_ptr<IUrlOpener> urls_;
    std::shared_ptr<IInstalledApps> apps_;
};

} // namespace engine

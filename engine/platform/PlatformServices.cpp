/*
 * Holds the platform back ends behind shared pointers and decides which one answers. Six of them
 * exist from construction on and are replaced through setters that reject null, so their accessors
 * dereference without a check. Adverts, store and review are instead made when first asked for,
 * from settings in the data folder, unless a use function has put one there before.
 */
#include "engine/platform/PlatformServices.h"

#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DesktopApplicationInfo.h"
#include "engine/platform/DesktopDeviceIdentity.h"
#include "engine/platform/DesktopNetworkReachability.h"
#include "engine/platform/DesktopScreen.h"
#include "engine/platform/FakePlatform.h"
#include "engine/platform/LoggedUrlOpener.h"
#include "engine/platform/OpenableAddress.h"
#include "engine/platform/SimulatedAdvertMediation.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/platform/SimulatedStoreReview.h"

namespace engine {
namespace {

// Gives the pointer back or throws std::invalid_argument. The throw comes before the setter's
// assignment, so after a null the previous service is still in place.
template <class T>
std::shared_ptr<T> required(std::shared_ptr<T> service, const char* name)
{
    if (!service) {
        throw std::invalid_argument(std::string("platform services: no ") + name + " given");
    }
    return service;
}

// A desktop has no apps that take over links.
class NoInstalledApps final : public IInstalledApps {
public:
    bool handles(const std::string&) const override { return false; }
};

} // namespace

// The runtime is kept by reference and must outlive this object. Its options are read here
// already, so the content and data folders have to be set before construction.
PlatformServices::PlatformServices(Runtime& runtime)
    : runtime_(runtime), application_(std::make_shared<DesktopApplicationInfo>(
                             DesktopApplicationInfo::fromContent(runtime.options().contentFolder))),
      device_(std::make_shared<DesktopDeviceIdentity>(runtime.options().dataFolder)),
      network_(std::make_shared<DesktopNetworkReachability>()), screen_(std::make_shared<DesktopScreen>()),
      urls_(std::make_shared<LoggedUrlOpener>()), apps_(std::make_shared<NoInstalledApps>())
{
}

AdvertMediation& PlatformServices::adverts()
{
    // A service set earlier by useSimulatedAdverts() is kept, and the settings in the data folder
    // are then not read.
    if (!adverts_) {
        adverts_ = std::make_shared<SimulatedAdvertMediation>(
            runtime_, AdvertSimulationSettings::readFrom(runtime_.options().dataFolder));
    }
    return *adverts_;
}

// adverts_ is the owner of the service, so references obtained before this call must not be used
// after it; fetch adverts() again.
SimulatedAdvertMediation& PlatformServices::useSimulatedAdverts(const AdvertSimulationSettings& settings)
{
    auto simulated = std::make_shared<SimulatedAdvertMediation>(runtime_, settings);
    adverts_ = simulated;
    return *simulated;
}

PurchaseStore& PlatformServices::store()
{
    if (!store_) {
        // Goes through useSimulatedStore() so that a store made on demand also receives the
        // remembered on-screen confirmation flag.
        useSimulatedStore(storeSettings(), StoreReceipts(runtime_.options().dataFolder));
    }
    return *store_;
}

const StoreSimulationSettings& PlatformServices::storeSettings()
{
    // Once filled, the value stays: an edit to the file during the run does not reach a store or
    // review made later by this object.
    if (!storeSettings_) {
        storeSettings_ = StoreSimulationSettings::readFrom(runtime_.options().dataFolder);
    }
    return *storeSettings_;
}

StoreReview& PlatformServices::storeReview()
{
    if (!review_) {
        // Needs only the settings, so asking for a review does not create the store.
        useSimulatedStoreReview(storeSettings().review);
    }
    return *review_;
}

SimulatedStoreReview& PlatformServices::useSimulatedStoreReview(const StoreReviewSimulationSettings& settings)
{
    auto simulated = std::make_shared<SimulatedStoreReview>(settings);
    review_ = simulated;
    return *simulated;
}

SimulatedStore& PlatformServices::useSimulatedStore(const StoreSimulationSettings& settings,
                                                    StoreReceipts receipts)
{
    store_ = std::make_shared<SimulatedStore>(runtime_, settings, std::move(receipts));
    // A new store has to be told the current choice, or replacing the store would lose what
    // setPurchasesConfirmedOnScreen() was given.
    store_->setConfirmsOnScreen(purchasesConfirmedOnScreen_);
    return *store_;
}

void PlatformServices::setPurchasesConfirmedOnScreen(bool confirmed)
{
    // Remembered as well as passed on, because the store may not exist yet: a true given before
    // the first store() call waits here until useSimulatedStore() applies it.
    purchasesConfirmedOnScreen_ = confirmed;
    if (store_) {
        store_->setConfirmsOnScreen(confirmed);
    }
}

void PlatformServices::setApplication(std::shared_ptr<IApplicationInfo> application)
{
    application_ = required(std::move(application), "application");
}

void PlatformServices::setDevice(std::shared_ptr<IDeviceIdentity> device)
{
    device_ = required(std::move(device), "device identity");
}

void PlatformServices::setNetwork(std::shared_ptr<INetworkReachability> network)
{
    network_ = required(std::move(network), "network reachability");
}

void PlatformServices::setScreen(std::shared_ptr<IScreen> screen)
{
    screen_ = required(std::move(screen), "screen");
}

void PlatformServices::setInstalledApps(std::shared_ptr<IInstalledApps> apps)
{
    apps_ = required(std::move(apps), "installed-app check");
}

void PlatformServices::setUrlOpener(std::shared_ptr<IUrlOpener> opener)
{
    urls_ = required(std::move(opener), "address opener");
}

bool PlatformServices::openUrl(const std::string& address) const
{
    // Checked before the opener is involved, so a replaced opener gets no refused address either.
    // The true below means the address was handed over, not that anything was seen to open.
    if (const std::optional<std::string> refused = OpenableAddress::whyRefused(address)) {
        Log::error("not opening " + quotedText(address) + ": " + *refused);
        return false;
    }
    urls_->open(address);
    return true;
}

bool PlatformServices::appHandlesLink(const std::string& link) const
{
    // The application service decides the platform, so replacing it changes this answer too. Off
    // Android the installed-app check is not asked at all, even when one was set.
    if (application_->platform() != PlatformKind::Android) {
        return false;
    }
    try {
        return apps_->handles(link);
    } catch (const std::exception& error) {
        Log::warning("cannot ask whether an app handles " + quotedText(link) + ": " + error.what());
        return false;
    }
}

FakePlatform& PlatformServices::useFake()
{
    // One object shared by six pointers: a setter called later replaces just its own service and
    // leaves the rest on the fake. Adverts, store and review are not touched.
    const auto fake = std::make_shared<FakePlatform>();
    application_ = fake;
    device_ = fake;
    network_ = fake;
    screen_ = fake;
    urls_ = fake;
    apps_ = fake;
    return *fake;
}

} // namespace engine

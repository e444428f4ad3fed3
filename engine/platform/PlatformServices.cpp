#include "engine/platform/PlatformServices.h"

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

namespace engine {
namespace {

template <class T>
std::shared_ptr<T> required(std::shared_ptr<T> service, const char* name)
{
    if (!service) {
        throw std::invalid_argument(std::string("platform services: no ") + name + " given");
    }
    return service;
}

} // namespace

PlatformServices::PlatformServices(Runtime& runtime)
    : runtime_(runtime), application_(std::make_shared<DesktopApplicationInfo>(
                             DesktopApplicationInfo::fromContent(runtime.options().contentFolder))),
      device_(std::make_shared<DesktopDeviceIdentity>(runtime.options().dataFolder)),
      network_(std::make_shared<DesktopNetworkReachability>()), screen_(std::make_shared<DesktopScreen>()),
      urls_(std::make_shared<LoggedUrlOpener>())
{
}

AdvertMediation& PlatformServices::adverts()
{
    if (!adverts_) {
        adverts_ = std::make_shared<SimulatedAdvertMediation>(
            runtime_, AdvertSimulationSettings::readFrom(runtime_.options().dataFolder));
    }
    return *adverts_;
}

SimulatedAdvertMediation& PlatformServices::useSimulatedAdverts(const AdvertSimulationSettings& settings)
{
    auto simulated = std::make_shared<SimulatedAdvertMediation>(runtime_, settings);
    adverts_ = simulated;
    return *simulated;
}

PurchaseStore& PlatformServices::store()
{
    if (!store_) {
        const std::filesystem::path& folder = runtime_.options().dataFolder;
        useSimulatedStore(StoreSimulationSettings::readFrom(folder), StoreReceipts(folder));
    }
    return *store_;
}

SimulatedStore& PlatformServices::useSimulatedStore(const StoreSimulationSettings& settings,
                                                    StoreReceipts receipts)
{
    store_ = std::make_shared<SimulatedStore>(runtime_, settings, std::move(receipts));
    store_->setConfirmsOnScreen(purchasesConfirmedOnScreen_);
    return *store_;
}

void PlatformServices::setPurchasesConfirmedOnScreen(bool confirmed)
{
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

void PlatformServices::setUrlOpener(std::shared_ptr<IUrlOpener> opener)
{
    urls_ = required(std::move(opener), "address opener");
}

bool PlatformServices::openUrl(const std::string& address) const
{
    if (const std::optional<std::string> refused = OpenableAddress::whyRefused(address)) {
        Log::error("not opening " + quotedText(address) + ": " + *refused);
        return false;
    }
    urls_->open(address);
    return true;
}

FakePlatform& PlatformServices::useFake()
{
    const auto fake = std::make_shared<FakePlatform>();
    application_ = fake;
    device_ = fake;
    network_ = fake;
    screen_ = fake;
    urls_ = fake;
    return *fake;
}

} // namespace engine

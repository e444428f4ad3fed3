#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/IApplicationInfo.h"
#include "engine/platform/IDeviceIdentity.h"
#include "engine/platform/IInstalledApps.h"
#include "engine/platform/INetworkReachability.h"
#include "engine/platform/IScreen.h"
#include "engine/platform/IUrlOpener.h"

namespace engine {

// Every operating-system service answered from values a test sets; the
// defaults are those of a desktop with a local network and a 1920 x 1080
// screen. Thread-safe.
class FakePlatform final : public IApplicationInfo,
                           public IDeviceIdentity,
                           public INetworkReachability,
                           public IScreen,
                           public IUrlOpener,
                           public IInstalledApps {
public:
    FakePlatform() = default;

    // Scripting.
    void setVersionText(std::string text);
    void setVersionCode(int code);
    void setPackageId(std::string id);
    void setPlatform(PlatformKind kind);
    void setDeviceUniqueIdentifier(std::string id);
    void setReachability(NetworkReachability reachability);
    // Also resets the safe area to the whole screen.
    void setScreenSize(int width, int height);
    void setSafeArea(ScreenRect area);
    // The links installed apps handle; with `fails` asking throws.
    void setInstalledAppLinks(std::set<std::string> links);
    void setInstalledAppCheckFails(bool fails);

    // The services.
    std::string versionText() const override;
    int versionCode() const override;
    std::string packageId() const override;
    PlatformKind platform() const override;
    std::string deviceUniqueIdentifier() const override;
    NetworkReachability reachability() const override;
    int width() const override;
    int height() const override;
    ScreenRect safeArea() const override;
    void open(const std::string& address) override;
    bool handles(const std::string& link) const override;

    // The addresses opened, in order.
    std::vector<std::string> openedUrls() const;

private:
    mutable std::mutex mutex_;
    std::string versionText_ = "1.0";
    int versionCode_ = 0;
    std::string packageId_ = "com.example.game";
    PlatformKind platform_ = PlatformKind::Desktop;
    std::string deviceId_ = "fake-device-id";
    NetworkReachability reachability_ = NetworkReachability::LocalNetwork;
    int width_ = 1920;
    int height_ = 1080;
    ScreenRect safeArea_{0.0f, 0.0f, 1920.0f, 1080.0f};
    std::vector<std::string> opened_;
    std::set<std::string> appLinks_;
    bool appCheckFails_ = false;
};

} // namespace engine

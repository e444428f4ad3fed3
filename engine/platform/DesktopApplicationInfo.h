#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/IApplicationInfo.h"

namespace engine {

// The desktop build's own account of itself: version text and package id
// from the "application" section of content/settings.json
// ({"versionText": "1.0", "packageId": "com.example.game"}), version code 0.
class DesktopApplicationInfo final : public IApplicationInfo {
public:
    static constexpr const char* kSection = "application";
    static constexpr const char* kDefaultVersionText = "1.0";
    static constexpr const char* kDefaultPackageId = "com.example.game";

    DesktopApplicationInfo(std::string versionText, std::string packageId);
    // Missing file or keys give the defaults; a key of the wrong type is an
    // error naming the file and key, and its default is kept.
    static DesktopApplicationInfo fromContent(const std::filesystem::path& contentFolder);

    std::string versionText() const override { return versionText_; }
    int versionCode() const override { return 0; }
    std::string packageId() const override { return packageId_; }
    PlatformKind platform() const override { return PlatformKind::Desktop; }

private:
    std::string versionText_;
    std::string packageId_;
};

} // namespace engine

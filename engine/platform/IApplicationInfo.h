#pragma once

#include <string>

namespace engine {

enum class PlatformKind { Android, Editor, Desktop };

// "android", "editor", "desktop".
const char* platformKindName(PlatformKind kind);

// What the running application says about itself.
class IApplicationInfo {
public:
    virtual ~IApplicationInfo() = default;

    // The version label the build carries ("1.4.2").
    virtual std::string versionText() const = 0;
    // The store's integer version; 0 off Android.
    virtual int versionCode() const = 0;
    // The application's package id ("com.studio.game").
    virtual std::string packageId() const = 0;
    virtual PlatformKind platform() const = 0;
};

} // namespace engine

#pragma once

#include <string>

#include "engine/core/EnumNames.h"

namespace engine {

enum class PlatformKind { Android, Editor, Desktop };

template <>
struct EnumNames<PlatformKind> {
    static constexpr EnumName<PlatformKind> names[]{
        {PlatformKind::Android, "android"},
        {PlatformKind::Editor, "editor"},
        {PlatformKind::Desktop, "desktop"},
    };
};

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

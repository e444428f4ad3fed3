#pragma once

#include <string>

namespace engine {

// Asks the system whether an installed app handles a link (an app's own
// link to a profile, say). Reached through PlatformServices::appHandlesLink,
// which answers no off Android.
class IInstalledApps {
public:
    virtual ~IInstalledApps() = default;

    // May throw when the system cannot be asked.
    virtual bool handles(const std::string& link) const = 0;
};

} // namespace engine

#pragma once

#include <string>

namespace engine {

// Opens an address outside the game: a web page in the browser, a store
// page in the store. Reached through PlatformServices::openUrl, which hands
// a back end only addresses that OpenableAddress accepts.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    virtual void open(const std::string& address) = 0;
};

} // namespace engine

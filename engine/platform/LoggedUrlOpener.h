#pragma once

#include "engine/platform/IUrlOpener.h"

namespace engine {

// The opener of a run without a window: nothing is launched, and each
// address is logged ("open URL: https://...") so that a headless run shows
// what the player would have been sent to.
class LoggedUrlOpener final : public IUrlOpener {
public:
    void open(const std::string& address) override;
};

} // namespace engine

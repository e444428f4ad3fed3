#pragma once

#include "engine/di/Installer.h"

// Binds the one B-event registry of the application context, made as soon
// as the context is built. It binds without asking whether a provider is
// bound already, so it stands before the installers that bind one only
// when none is.
class BEventsInstaller final : public engine::Installer {
public:
    void installBindings(engine::Container& container) override;
};

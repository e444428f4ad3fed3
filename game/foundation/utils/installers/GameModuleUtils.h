#pragma once

#include "engine/di/Installer.h"

// Binds the live-ops utilities: the logger, the connectivity checker and the
// time adapter from their templates under the content folder, made when the
// context is built; the template factory and the shared cancellation token,
// made when first asked for.
class GameModuleUtils final : public engine::Installer {
public:
    static constexpr const char* kLoggerTemplate = "templates/foundation/logger.json";
    static constexpr const char* kConnectivityCheckerTemplate =
        "templates/foundation/connectivity-checker.json";
    static constexpr const char* kTimeAdapterTemplate = "templates/foundation/time-adapter.json";

    void installBindings(engine::Container& container) override;
};

#pragma once

#include "engine/di/Installer.h"

// Binds the purchase service, made from its template under the content
// folder at its first request and kept for the run.
class GameModuleIAP final : public engine::Installer {
public:
    static constexpr const char* kIAPServiceTemplate = "templates/purchases/iap-service.json";

    void installBindings(engine::Container& container) override;
};

#pragma once

#include <memory>

#include "game/cloud/DOOnExitApplication.h"
#include "game/cloud/ICloudAuthenticator.h"

// Signs the player out of the cloud at the application's exit.
class CloudSignoutOnExitApplication final : public DOOnExitApplication {
public:
    static void describe(engine::TypeBuilder<CloudSignoutOnExitApplication>& type);

    engine::Task<void> DOExitApplication() override;

    std::shared_ptr<ICloudAuthenticator> cloudAuthenticator;
};

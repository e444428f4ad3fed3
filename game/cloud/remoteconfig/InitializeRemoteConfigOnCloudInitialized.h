#pragma once

#include <memory>

#include "game/cloud/OnCloudInitialized.h"
#include "game/cloud/remoteconfig/ICloudRemoteConfigInitializer.h"

// Starts remote configuration once the cloud start-up succeeds, without
// waiting for it.
class InitializeRemoteConfigOnCloudInitialized final : public OnCloudInitialized {
public:
    static void describe(engine::TypeBuilder<InitializeRemoteConfigOnCloudInitialized>& type);

    std::shared_ptr<ICloudRemoteConfigInitializer> remoteConfigInitializer;

protected:
    void CloudInitialized() override;
};

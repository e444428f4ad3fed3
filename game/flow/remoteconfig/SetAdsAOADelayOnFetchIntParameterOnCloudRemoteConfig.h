#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/DoOnFetchIntParameterOnCloudRemoteConfig.h"

// The seconds the first menu load waits for the app-open advert, from remote configuration.
// Writes nothing while no instance runs; stores the value unchanged.
class SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig final
    : public DoOnFetchIntParameterOnCloudRemoteConfig {
public:
    static void describe(engine::TypeBuilder<SetAdsAOADelayOnFetchIntParameterOnCloudRemoteConfig>& type);

protected:
    void DOOnFetchIntParameter(std::int32_t _parameterValue) override;
};

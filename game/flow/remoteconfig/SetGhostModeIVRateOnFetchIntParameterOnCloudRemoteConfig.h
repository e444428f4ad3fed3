#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/DoOnFetchIntParameterOnCloudRemoteConfig.h"

// The advert manager's seconds between ghost-mode interstitials, from remote configuration.
// Writes nothing while no instance runs; stores the value unchanged.
class SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig final
    : public DoOnFetchIntParameterOnCloudRemoteConfig {
public:
    static void describe(engine::TypeBuilder<SetGhostModeIVRateOnFetchIntParameterOnCloudRemoteConfig>& type);

protected:
    void DOOnFetchIntParameter(std::int32_t _parameterValue) override;
};

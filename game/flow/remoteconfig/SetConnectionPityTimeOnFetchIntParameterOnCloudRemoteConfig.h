#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/DoOnFetchIntParameterOnCloudRemoteConfig.h"

// The advert manager's grace seconds after the connection is lost, from remote configuration.
// Writes nothing while no instance runs; stores the value unchanged.
class SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig final
    : public DoOnFetchIntParameterOnCloudRemoteConfig {
public:
    static void
    describe(engine::TypeBuilder<SetConnectionPityTimeOnFetchIntParameterOnCloudRemoteConfig>& type);

protected:
    void DOOnFetchIntParameter(std::int32_t _parameterValue) override;
};

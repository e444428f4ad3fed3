#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/DoOnFetchIntParameterOnCloudRemoteConfig.h"

// The advert manager's seconds from the first connection warning to the next check, from remote
// configuration. Writes nothing while no instance runs; stores the value unchanged.
class SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig final
    : public DoOnFetchIntParameterOnCloudRemoteConfig {
public:
    static void
    describe(engine::TypeBuilder<
             SetConnectionConnectionPostWarningTimeCheckOnFetchIntParameterOnCloudRemoteConfig>& type);

protected:
    void DOOnFetchIntParameter(std::int32_t _parameterValue) override;
};

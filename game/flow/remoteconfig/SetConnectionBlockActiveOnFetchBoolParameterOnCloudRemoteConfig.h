#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/DoOnFetchBoolParameterOnCloudRemoteConfig.h"

// Whether the internet-block popup is on, from remote configuration.
// Writes nothing while no instance runs; stores the value unchanged.
class SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig final
    : public DoOnFetchBoolParameterOnCloudRemoteConfig {
public:
    static void
    describe(engine::TypeBuilder<SetConnectionBlockActiveOnFetchBoolParameterOnCloudRemoteConfig>& type);

protected:
    void DOOnFetchBoolParameter(bool _parameterValue) override;
};

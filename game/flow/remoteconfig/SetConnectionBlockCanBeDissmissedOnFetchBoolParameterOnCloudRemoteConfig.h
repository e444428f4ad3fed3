#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/DoOnFetchBoolParameterOnCloudRemoteConfig.h"

// Whether the menu's internet-block popup may be dismissed, from remote configuration.
// Writes nothing while no instance runs; stores the value unchanged.
class SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig final
    : public DoOnFetchBoolParameterOnCloudRemoteConfig {
public:
    static void describe(
        engine::TypeBuilder<SetConnectionBlockCanBeDissmissedOnFetchBoolParameterOnCloudRemoteConfig>& type);

protected:
    void DOOnFetchBoolParameter(bool _parameterValue) override;
};

#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/DoOnFetchBoolParameterOnCloudRemoteConfig.h"

// Whether an interstitial comes before the cutscenes, from remote configuration.
// Writes nothing while no instance runs; stores the value unchanged.
class SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig final
    : public DoOnFetchBoolParameterOnCloudRemoteConfig {
public:
    static void describe(engine::TypeBuilder<SetCutsceneIVOnFetchBoolParameterOnCloudRemoteConfig>& type);

protected:
    void DOOnFetchBoolParameter(bool _parameterValue) override;
};

#pragma once

#include <vector>

#include "game/cloud/remoteconfig/CloudRemoteConfigInitializerBase.h"
#include "game/cloud/remoteconfig/RemoteParameterDefault.h"

// Remote configuration over the cloud SDK (runtime.service<CloudSdk>()): the
// in-app defaults ("Version": the application's version, "Example", then the
// game's parameters as authored), a fetch that always asks the server, and
// the activation of what it brought. Ready once the attempt has ended,
// whatever its outcome: the values then are the defaults overlaid by the
// values activated last, which the SDK keeps between runs.
class FBCloudRemoteConfigInitializer final : public CloudRemoteConfigInitializerBase {
public:
    static void describe(engine::TypeBuilder<FBCloudRemoteConfigInitializer>& type);

    engine::Task<bool> FetchRemoteConfig();
    engine::Task<bool> ActivateRetrievedRemoteConfigValues();

    // The game's remote parameters and their in-app defaults.
    std::vector<RemoteParameterDefault> parameterDefaults;

protected:
    engine::Task<bool> InitializeSDK() override;

private:
    bool app_ = false;
};

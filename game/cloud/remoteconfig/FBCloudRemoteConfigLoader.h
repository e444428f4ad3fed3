#pragma once

#include <optional>
#include <string>

#include "engine/platform/ICloudRemoteConfigSdk.h"
#include "game/cloud/remoteconfig/CloudRemoteConfigLoaderBase.h"

// Reads the values in force of the cloud SDK's remote configuration: a
// string as its text, a bool and a 32-bit integer parsed from the text
// (RemoteValueText), a double and a 64-bit integer as the SDK reads them.
class FBCloudRemoteConfigLoader final : public CloudRemoteConfigLoaderBase {
public:
    static void describe(engine::TypeBuilder<FBCloudRemoteConfigLoader>& type);

protected:
    bool TryLoadString(const std::string& parameterName, std::string& value) override;
    bool TryLoadBool(const std::string& parameterName, bool& value) override;
    bool TryLoadDouble(const std::string& parameterName, double& value) override;
    bool TryLoadInt(const std::string& parameterName, std::int32_t& value) override;
    bool TryLoadInt64(const std::string& parameterName, std::int64_t& value) override;

private:
    // The value in force, or none after the error line naming it.
    std::optional<engine::CloudRemoteValue> find(const std::string& parameterName) const;
};

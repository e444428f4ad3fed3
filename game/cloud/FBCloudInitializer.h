#pragma once

#include "engine/core/EnumNames.h"
#include "engine/platform/ICloudAppSdk.h"
#include "game/cloud/CloudInitializerBase.h"

// Authored by these names ("VERBOSE") or by number.
template <>
struct engine::EnumNames<engine::CloudLogLevel> {
    static constexpr engine::EnumName<engine::CloudLogLevel> names[]{
        {engine::CloudLogLevel::Verbose, "VERBOSE"}, {engine::CloudLogLevel::Debug, "DEBUG"},
        {engine::CloudLogLevel::Info, "INFO"},       {engine::CloudLogLevel::Warning, "WARNING"},
        {engine::CloudLogLevel::Error, "ERROR"},     {engine::CloudLogLevel::Assert, "ASSERT"},
    };
};

// The cloud start-up over the cloud SDK (runtime.service<CloudSdk>()): its
// dependency check, after which the SDK takes the authored log level.
class FBCloudInitializer final : public CloudInitializerBase {
public:
    static void describe(engine::TypeBuilder<FBCloudInitializer>& type);

    engine::CloudLogLevel logLevel = engine::CloudLogLevel::Verbose;

    // Whether the SDK's application is ready for use.
    bool appReady() const { return app_; }

protected:
    engine::Task<bool> InitializeSDK() override;

private:
    bool app_ = false;
};

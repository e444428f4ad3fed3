#pragma once

#include <memory>

#include "engine/platform/CloudEmulatorAnswers.h"
#include "engine/platform/CloudEmulatorSettings.h"
#include "engine/platform/ICloudAnalyticsSdk.h"
#include "engine/platform/ICloudAppSdk.h"
#include "engine/platform/ICloudAuthSdk.h"
#include "engine/platform/ICloudCrashSdk.h"
#include "engine/platform/ICloudRemoteConfigSdk.h"

namespace engine {

class Runtime;

// The cloud backend's SDK for this run (runtime.service<CloudSdk>()): the
// local cloud emulator, whose state lives in the "cloud" folder of the user
// data folder and whose answers come from that folder's settings.json, by
// default; each part replaceable by a test double.
class CloudSdk {
public:
    static constexpr const char* kFolder = "cloud";

    explicit CloudSdk(Runtime& runtime);

    ICloudAppSdk& app() const { return *app_; }
    ICloudAuthSdk& auth() const { return *auth_; }
    ICloudRemoteConfigSdk& remoteConfig() const { return *remoteConfig_; }
    ICloudCrashSdk& crash() const { return *crash_; }
    ICloudAnalyticsSdk& analytics() const { return *analytics_; }

    void setApp(std::shared_ptr<ICloudAppSdk> app);
    void setAuth(std::shared_ptr<ICloudAuthSdk> auth);
    void setRemoteConfig(std::shared_ptr<ICloudRemoteConfigSdk> remoteConfig);
    void setCrash(std::shared_ptr<ICloudCrashSdk> crash);
    void setAnalytics(std::shared_ptr<ICloudAnalyticsSdk> analytics);

    // The emulator's answers, for scripting: a change applies to the calls
    // made after it.
    CloudEmulatorSettings& emulatorSettings() { return *settings_; }
    void setCompletesOnWorker(bool onWorker) { answers_->setCompletesOnWorker(onWorker); }

private:
    std::shared_ptr<CloudEmulatorSettings> settings_;
    std::shared_ptr<CloudEmulatorAnswers> answers_;
    std::shared_ptr<ICloudAppSdk> app_;
    std::shared_ptr<ICloudAuthSdk> auth_;
    std::shared_ptr<ICloudRemoteConfigSdk> remoteConfig_;
    std::shared_ptr<ICloudCrashSdk> crash_;
    std::shared_ptr<ICloudAnalyticsSdk> analytics_;
};

} // namespace engine

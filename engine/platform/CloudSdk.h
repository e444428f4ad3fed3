#pragma once

#include <memory>

#include "engine/platform/ICloudAnalyticsSdk.h"

namespace engine {

class Runtime;

// The cloud backend's SDK for this run (runtime.service<CloudSdk>()): the
// local cloud emulator, whose state lives in the "cloud" folder of the user
// data folder, by default; each part replaceable by a test double.
class CloudSdk {
public:
    static constexpr const char* kFolder = "cloud";

    explicit CloudSdk(Runtime& runtime);

    ICloudAnalyticsSdk& analytics() const { return *analytics_; }
    void setAnalytics(std::shared_ptr<ICloudAnalyticsSdk> analytics);

private:
    std::shared_ptr<ICloudAnalyticsSdk> analytics_;
};

} // namespace engine

/*
 * Keeps the emulated application's small state: a log level that can be read back and a ready flag
 * that starts false and follows the latest dependency check.
 */
#pragma once

#include <atomic>
#include <memory>

#include "engine/platform/CloudEmulatorAnswers.h"
#include "engine/platform/CloudEmulatorSettings.h"
#include "engine/platform/ICloudAppSdk.h"

namespace engine {

// The local cloud emulator's application: its dependency check answers the
// status of its settings after their delay.
class SimulatedCloudApp final : public ICloudAppSdk {
public:
    SimulatedCloudApp(std::shared_ptr<CloudEmulatorSettings> settings,
                      std::shared_ptr<CloudEmulatorAnswers> answers);

    // Read from the shared settings at each call, so a changed name shows at once.
    std::string name() const override { return settings_->name; }
    bool ready() const override { return ready_; }
    Task<CloudDependencyStatus> checkAndFixDependencies() override;
    void setLogLevel(CloudLogLevel level) override { logLevel_ = level; }

    CloudLogLevel logLevel() const { return logLevel_; }

private:
    std::shared_ptr<CloudEmulatorSettings> settings_;
    std::shared_ptr<CloudEmulatorAnswers> answers_;
    CloudLogLevel logLevel_ = CloudLogLevel::Info;
    // Atomic so that ready() can read it without a lock while an answer sets it.
    std::atomic<bool> ready_ = false;
};

} // namespace engine

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/CloudEmulatorAnswers.h"
#include "engine/platform/CloudEmulatorSettings.h"
#include "engine/platform/ICloudRemoteConfigSdk.h"

namespace engine {

// The local cloud emulator's remote configuration. A fetch brings the
// server's values of the settings ("remoteValues") after the fetch delay,
// or fails when the settings say so; activation makes the fetched values
// the active ones and keeps them, with the last fetch's outcome and time, in
// "remote-config.json" of its folder, so the next run reads them before any
// fetch. A state file that cannot be read is an error naming it; it is
// never written over, and the activated values then live in memory only.
class SimulatedCloudRemoteConfig final : public ICloudRemoteConfigSdk {
public:
    static constexpr const char* kStateFile = "remote-config.json";

    SimulatedCloudRemoteConfig(std::filesystem::path folder, std::shared_ptr<CloudEmulatorSettings> settings,
                               std::shared_ptr<CloudEmulatorAnswers> answers);

    Task<bool> setDefaults(std::map<std::string, std::string> defaults) override;
    Task<bool> fetch(std::chrono::seconds cacheAge) override;
    CloudFetchInfo lastFetchInfo() const override;
    Task<bool> activate() override;
    std::map<std::string, CloudRemoteValue> allValues() const override;

    std::filesystem::path stateFile() const { return folder_ / kStateFile; }

private:
    void readState();
    void writeState() const;
    bool fetchNow(bool succeeds, const std::map<std::string, std::string>& server);
    bool activateNow();

    std::filesystem::path folder_;
    std::shared_ptr<CloudEmulatorSettings> settings_;
    std::shared_ptr<CloudEmulatorAnswers> answers_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> activated_;
    std::optional<std::map<std::string, std::string>> fetched_;
    CloudFetchInfo lastFetch_;
    bool stateWritable_ = true;
};

} // namespace engine

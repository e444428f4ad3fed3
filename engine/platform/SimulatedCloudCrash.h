#pragma once

#include <filesystem>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/ICloudCrashSdk.h"

namespace engine {

// The local cloud emulator's crash reporting: once collection is on, every
// exception the engine's guards log is also written as one JSON line to
// "crash-reports.jsonl" of its folder ({"where": ..., "exception": ...,
// "fatal": true}). A file that cannot be written is an error naming it.
class SimulatedCloudCrash final : public ICloudCrashSdk {
public:
    static constexpr const char* kReportsFile = "crash-reports.jsonl";

    explicit SimulatedCloudCrash(std::filesystem::path folder);

    void setCollectionEnabled(bool enabled) override;
    void setUncaughtExceptionsFatal(bool fatal) override;

    bool collecting() const { return collecting_; }
    std::filesystem::path reportsFile() const { return folder_ / kReportsFile; }

private:
    void write(std::string_view where, std::string_view what);

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    bool fatal_ = false;
    bool collecting_ = false;
    Log::Registration listening_;
};

} // namespace engine

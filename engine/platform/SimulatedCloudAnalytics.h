#pragma once

#include <filesystem>

#include "engine/platform/ICloudAnalyticsSdk.h"

namespace engine {

// The cloud analytics of the local cloud emulator: each event collected is
// appended as one JSON line to `analytics-events.jsonl` in its folder
// (`{"event": "Screen_Gameplay", "parameters": [{"name": "value", "text":
// "0"}]}`, a parameter as "text", "double" or "integer"). Events logged while
// collection is off are dropped, as the real service drops them; collection
// starts off. A file that cannot be written is an error naming it.
class SimulatedCloudAnalytics final : public ICloudAnalyticsSdk {
public:
    static constexpr const char* kEventsFile = "analytics-events.jsonl";

    explicit SimulatedCloudAnalytics(std::filesystem::path folder);

    void setCollectionEnabled(bool enabled) override;
    void logEvent(const std::string& eventName,
                  const std::vector<CloudAnalyticsParameter>& parameters) override;

    std::filesystem::path eventsFile() const { return folder_ / kEventsFile; }

private:
    std::filesystem::path folder_;
    bool collecting_ = false;
};

} // namespace engine

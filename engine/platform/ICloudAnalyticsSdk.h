#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One parameter of a cloud analytics event: a text, a floating number or a
// 64-bit integer.
struct CloudAnalyticsParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;

    friend bool operator==(const CloudAnalyticsParameter&, const CloudAnalyticsParameter&) = default;
};

// The cloud backend's analytics: a collection switch and named events with
// typed parameters. Its calls may throw.
class ICloudAnalyticsSdk {
public:
    virtual ~ICloudAnalyticsSdk() = default;

    virtual void setCollectionEnabled(bool enabled) = 0;
    virtual void logEvent(const std::string& eventName,
                          const std::vector<CloudAnalyticsParameter>& parameters) = 0;
};

} // namespace engine

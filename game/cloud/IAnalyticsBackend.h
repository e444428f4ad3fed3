#pragma once

#include <string>

// One analytics service the analytics manager sends events to; the cloud
// subsystem provides the real ones.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    virtual std::string ServiceName() const = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
};

#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/cloud/IAnalyticsBackend.h"

// Sends named analytics events to every registered back end whose service
// name the caller does not exclude. With no back end registered (no cloud
// layer yet) an event goes nowhere.
class AnalyticsManager {
public:
    static void LogEvent(const std::string& eventName, const std::vector<std::string>& servicesToIgnore = {});

    static void AddBackend(std::shared_ptr<IAnalyticsBackend> backend);
    static void RemoveBackend(const std::shared_ptr<IAnalyticsBackend>& backend);

private:
    static std::vector<std::shared_ptr<IAnalyticsBackend>> snapshot();

    static std::mutex mutex_;
    static std::vector<std::shared_ptr<IAnalyticsBackend>> backends_;
};

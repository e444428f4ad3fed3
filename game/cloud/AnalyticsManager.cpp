#include "game/cloud/AnalyticsManager.h"

#include <algorithm>

std::mutex AnalyticsManager::mutex_;
std::vector<std::shared_ptr<IAnalyticsBackend>> AnalyticsManager::backends_;

void AnalyticsManager::LogEvent(const std::string& eventName,
                                const std::vector<std::string>& servicesToIgnore)
{
    for (const auto& backend : snapshot()) {
        const std::string service = backend->ServiceName();
        if (std::find(servicesToIgnore.begin(), servicesToIgnore.end(), service) == servicesToIgnore.end()) {
            backend->LogEvent(eventName);
        }
    }
}

void AnalyticsManager::AddBackend(std::shared_ptr<IAnalyticsBackend> backend)
{
    const std::lock_guard lock(mutex_);
    backends_.push_back(std::move(backend));
}

void AnalyticsManager::RemoveBackend(const std::shared_ptr<IAnalyticsBackend>& backend)
{
    const std::lock_guard lock(mutex_);
    std::erase(backends_, backend);
}

std::vector<std::shared_ptr<IAnalyticsBackend>> AnalyticsManager::snapshot()
{
    const std::lock_guard lock(mutex_);
    return backends_;
}
